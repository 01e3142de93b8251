/*
 * Collects the moves and refreshes of each run per level, derives totals and averages from them,
 * and moves them to and from storage. The working list lives in GameAutomationData; saving and
 * exporting copy it into a temporary record, and loading replaces it with the stored one. AddClip
 * keeps only the running sums, so both exports call CheckData first to bring the extremes and the
 * average up to date.
 */
#include "devtools/bot/game_automation_data.h"

#include <algorithm>
#include <filesystem>

#include "data/config/level/lv_config.h"
#include "engine/files.h"
#include "engine/log.h"
#include "framework/extensions/game_extensions.h"

namespace larder {

LARDER_RECORD_IO(GameAutomationDataRecord)

namespace {

const engine::Color kGreen = engine::Color::Rgb(0x00FF00);

}  // namespace

// The maximum, minimum and average are left alone until CheckData runs. Runs of 12 and 15 moves
// give a count of 2 and a total of 27 here.
void GameAutomationLevelData::AddClip(int steps, int tols) {
  clips.push_back({steps, tols});
  ++calculateTimes;
  totalStepCount += steps;
  totalTolCount += tols;
}

// Without clips it returns early, which also protects the front() call and the division below.
// calculateTimes stays as AddClip counted it.
void GameAutomationLevelData::CheckData() {
  if (clips.empty()) return;
  totalStepCount = totalTolCount = maxStepCount = minStepCount = avgStepCount = 0;
  // The true minimum: a run of 0 moves is as real as any other.
  minStepCount = clips.front().steps;
  for (const GameAutomationLevelClip& clip : clips) {
    totalStepCount += clip.steps;
    totalTolCount += clip.tols;
    maxStepCount = std::max(maxStepCount, clip.steps);
    minStepCount = std::min(minStepCount, clip.steps);
  }
  // Integer division drops the fraction: 12 and 15 moves average 13.
  avgStepCount = totalStepCount / static_cast<int>(clips.size());
}

GameAutomationLevelData& GameAutomationData::GetLevelData(const LvConfig& lvConfig) {
  return GetLevelData(lvConfig.lv);
}

GameAutomationLevelData& GameAutomationData::GetLevelData(const std::string& lv) {
  for (GameAutomationLevelData& entry : levelDatas) {
    if (entry.lv == lv) return entry;
  }
  // Appending may move the whole list, so a reference from an earlier call must not be used after
  // a call that adds a level.
  levelDatas.push_back({.lv = lv});
  return levelDatas.back();
}

void GameAutomationData::Save() const {
  GameAutomationDataRecord record;
  record.levelDatas = levelDatas;
  record.Save();
}

// Replaces the list in memory, so anything not saved before is lost. The name has to be registered
// before the record is read.
void GameAutomationData::Load() {
  // Earlier saves named the type by its short name in "$type".
  RegisterRecordName("GameAutomationDataRecord");
  levelDatas = LoadRecord<GameAutomationDataRecord>()->levelDatas;
}

std::string GameAutomationData::ToJson() {
  for (GameAutomationLevelData& entry : levelDatas) entry.CheckData();
  GameAutomationDataRecord record;
  record.levelDatas = levelDatas;
  std::string json = record.ToJson(false);
  engine::Log::Warning(GameExtensions::ToColorText(json, kGreen));
  return json;
}

bool GameAutomationData::ToFile() {
  for (GameAutomationLevelData& entry : levelDatas) entry.CheckData();
  GameAutomationDataRecord record;
  record.levelDatas = levelDatas;
  const std::string path = (std::filesystem::path(outputFolder) / "output.json").string();
  if (!WriteToFile(record.ToJson(false), path)) return false;
  engine::Log::Warning(GameExtensions::ToColorText("输出完成 : " + path, kGreen));
  return true;
}

bool GameAutomationData::WriteToFile(const std::string& content, const std::string& path) {
  std::error_code ec;
  const auto folder = std::filesystem::path(path).parent_path();
  // A bare file name has no folder to create. A folder that already exists is no error.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  // When the folder could not be made, the write is not attempted.
  if (ec || !engine::WriteFileAtomic(path, content)) {
    engine::Log::Error("写入文件时出错: {}", ec ? ec.message() : "the file cannot be written at " + path);
    return false;
  }
  engine::Log::Info("信息已成功写入文件: {}", path);
  return true;
}

// Saves as well, so the stored statistics are emptied along with those in memory.
void GameAutomationData::Clear() {
  levelDatas.clear();
  Save();
}

}  // namespace larder
