// WinRecord is the winning streak: from the level of "conf_12" on, each won level raises the streak one step up
// to three, and the next level's clock gets the seconds of "conf_9", "conf_10" or "conf_11" for the step; a
// lost level (or leaving one at the cost of a life) ends it. Held by the record manager.
#pragma once

#include "data/records/record_base.h"

namespace larder {

class WinRecord : public RecordBase {
  LARDER_RECORD(WinRecord)

 public:
  static constexpr std::string_view Key = "conf_12";

  int winState = 0;

  bool IsUnlock() const;
  void Unlock();
  bool CheckUnlock(std::string_view levelId);
  // The home scene's check with the level about to be played.
  void OnHomeStart(std::string_view levelId) {
    if (!IsUnlock()) CheckUnlock(levelId);
  }
  void AddOne();
  bool HasWin() const { return IsUnlock() && winState > 0; }
  void Clear() override;
  int GetWinTime() const;
};

BOOST_DESCRIBE_STRUCT(WinRecord, (RecordBase), (winState))

}  // namespace larder
