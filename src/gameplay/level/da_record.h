// The dynamic difficulty: DARecord keeps the saved step (up after wins in a row, down after lives lost in a row)
// and names the difficulty-adjustment rows that apply to it; DARecordEventAdapter moves the step on the level's
// results from under the persistent event hub. The record is one instance for the run.
#pragma once

#include <memory>
#include <vector>

#include "data/records/base_records.h"
#include "framework/core/game_object_event.h"
#include "gameplay/level/global_events.h"

namespace larder {
struct DifficultyAdjustment;
class ConfigJson;
}  // namespace larder

namespace larder {

class DARecord : public BaseRecords {
  LARDER_RECORD(DARecord)

 public:
  int ls = 0;

  static std::shared_ptr<DARecord> Load();
  // Forgets the loaded instance (a test restarting the game).
  static void Unload();
  void OnSave() const override;
  // A step beyond the difficulty table's, which a damaged save leaves, is brought to its nearer end.
  void CheckLoaded(LoadCheck& check) override;
  int ClampValue(int newls);
  void SetDA(int newDA);
  void OnGameWinEvent();
  void OnGameLostEvent();
  std::vector<DifficultyAdjustment*> GetDifficultyAdjustments();
  GameObjectEvent<>& GetOnDaChangedEvent() { return changed_; }

 private:
  int minLs_ = 0;
  int maxLs_ = 0;
  GameObjectEvent<> changed_;
};
BOOST_DESCRIBE_STRUCT(DARecord, (BaseRecords), (ls))

class DARecordEventAdapter : public GlobalEventAdapter {
 public:
  bool isClose = false;
  std::string configKey = "conf_13";

  void OnBeforeGameWinEvent(const std::string& levelId) override;
  void OnGameLostLifeEvent() override;
  ConfigJson* GetConfigJson();

 private:
  bool Moves();
  ConfigJson* configJson_ = nullptr;
};

}  // namespace larder
