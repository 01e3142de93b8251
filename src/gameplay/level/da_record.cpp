/*
 * Keeps one signed streak number, loaded on first use and shared for the run, and turns it into
 * the difficulty rows that apply. The event adapter receives a level's win or lost life and steps
 * the record once the player's level has reached a configured value. A step is clamped to the
 * table's range and saved in the same call.
 */
#include "gameplay/level/da_record.h"

#include <algorithm>

#include "data/config/level/lv_config.h"
#include "data/config/rows/config_json.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/level_tables.h"

namespace larder {
namespace {

std::shared_ptr<DARecord>& Instance() {
  static std::shared_ptr<DARecord> record;
  return record;
}

}  // namespace

LARDER_RECORD_IO(DARecord)

std::shared_ptr<DARecord> DARecord::Load() {
  auto& record = Instance();
  if (!record) {
    record = LoadRecord<DARecord>();
    record->OnLoad();
    engine::Log::Warning("Load DARecord : {}", record->ls);
  }
  return record;
}

void DARecord::Unload() { Instance().reset(); }

void DARecord::OnSave() const {
  Save();
  engine::Log::Warning("Save DARecord : {}", ls);
}

// The range is read from the table when first needed. The scan starts from 0, so the range
// contains 0 whatever the rows say: with rows from -3 to 5, a 7 becomes 5. Without a table both
// ends stay 0 and so does the result.
int DARecord::ClampValue(int newls) {
  if (minLs_ == 0 || maxLs_ == 0) {
    if (auto* rows = LevelRows<DifficultyAdjustment>()) {
      for (auto& r : *rows) {
        minLs_ = std::min(minLs_, r->ls);
        maxLs_ = std::max(maxLs_, r->ls);
      }
    }
  }
  return std::clamp(newls, minLs_, maxLs_);
}

void DARecord::CheckLoaded(LoadCheck& check) {
  ClampValue(ls);
  // With no range known, the saved step is left alone instead of being forced to 0.
  if (minLs_ != 0 || maxLs_ != 0) check.Clamp("ls", ls, minLs_, maxLs_);
}

void DARecord::SetDA(int newDA) {
  ls = ClampValue(newDA);
  OnSave();
  changed_.Invoke();
}

void DARecord::OnGameWinEvent() {
  // A win first ends a losing run: -3 goes to 0, and the next win to 1.
  ls = ls < 0 ? 0 : ClampValue(ls + 1);
  OnSave();
}

void DARecord::OnGameLostEvent() {
  ls = ls > 0 ? 0 : ClampValue(ls - 1);
  OnSave();
}

std::vector<DifficultyAdjustment*> DARecord::GetDifficultyAdjustments() {
  std::vector<DifficultyAdjustment*> out;
  auto* rows = LevelRows<DifficultyAdjustment>();
  if (!rows) return out;
  // At 3 the rows of 1, 2 and 3 apply, at -2 those of -1 and -2; at 0 just the first row of step
  // 0.
  for (auto& r : *rows) {
    if (ls > 0 && r->ls > 0 && r->ls <= ls) out.push_back(r.get());
    if (ls < 0 && r->ls < 0 && r->ls >= ls) out.push_back(r.get());
    if (ls == 0 && r->ls == 0) {
      out.push_back(r.get());
      break;
    }
  }
  if (ls == 0) engine::Log::Info("DifficultyAdjustment : {}", ls);
  return out;
}

ConfigJson* DARecordEventAdapter::GetConfigJson() {
  if (!configJson_) configJson_ = ConfigJson::Get(configKey);
  return configJson_;
}

bool DARecordEventAdapter::Moves() {
  ConfigJson* row = GetConfigJson();
  if (!row) return false;
  const int level = GameDataConfig::Ins() ? GameDataConfig::Ins()->GetLevelInt() : 0;
  return level >= row->GetIntVal();
}

void DARecordEventAdapter::OnBeforeGameWinEvent(const std::string& /*levelId*/) {
  if (isClose) {
    DARecord::Load()->SetDA(0);
    return;
  }
  if (Moves()) DARecord::Load()->OnGameWinEvent();
}

void DARecordEventAdapter::OnGameLostLifeEvent() {
  if (isClose) {
    DARecord::Load()->SetDA(0);
    return;
  }
  if (Moves()) DARecord::Load()->OnGameLostEvent();
}

}  // namespace larder
