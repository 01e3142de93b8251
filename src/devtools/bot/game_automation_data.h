// The auto-play bot's statistics: one entry per level with every run's moves and refreshes. The entries are kept
// in a light record of the bot's own save folder after every run and exported as "output.json" into an output
// folder. Owned by the bot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/base_records.h"

namespace larder {

struct LvConfig;

struct GameAutomationLevelClip {
  int steps = 0;
  int tols = 0;
};
BOOST_DESCRIBE_STRUCT(GameAutomationLevelClip, (), (steps, tols))

struct GameAutomationLevelData {
  std::string lv;
  int calculateTimes = 0;
  int totalStepCount = 0;
  int totalTolCount = 0;
  int maxStepCount = 0;
  int minStepCount = 0;
  int avgStepCount = 0;
  std::vector<GameAutomationLevelClip> clips;

  void AddClip(int steps, int tols);
  // Recomputes the counts from the clips; an entry without clips keeps its counts.
  void CheckData();
};
BOOST_DESCRIBE_STRUCT(GameAutomationLevelData, (),
                      (lv, calculateTimes, totalStepCount, totalTolCount, maxStepCount, minStepCount, avgStepCount,
                       clips))

// The statistics asset's own record type, stored under its full name.
class GameAutomationDataRecord : public BaseRecords {
  LARDER_NESTED_RECORD(GameAutomationData, GameAutomationDataRecord)

 public:
  std::vector<GameAutomationLevelData> levelDatas;
};
BOOST_DESCRIBE_STRUCT(GameAutomationDataRecord, (BaseRecords), (levelDatas))

class GameAutomationData {
 public:
  std::vector<GameAutomationLevelData> levelDatas;
  std::string outputFolder = "Assets/Scripts/Tests/Automations";

  // The entry of the row's level, appended when there is none.
  GameAutomationLevelData& GetLevelData(const LvConfig& lvConfig);
  GameAutomationLevelData& GetLevelData(const std::string& lv);
  void Save() const;
  void Load();
  std::string ToJson();
  // Writes "output.json" into the output folder; false (logged) when it could not.
  bool ToFile();
  static bool WriteToFile(const std::string& content, const std::string& path);
  void Clear();
};

}  // namespace larder
