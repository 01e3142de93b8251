// LifeRecords holds the rules of lives; it keeps no data of its own. The count is the inventory's "tol_02", the
// next life is the time record's "LifeRecover" timer and an unlimited-life period is its "tol_02" timer. Exactly
// one life comes per due moment (the finish of the recovery timer and every period after it), whichever of the
// load, the once-a-second tick or the periodic update sees it, and whether the game ran, was suspended or was
// closed meanwhile.
#pragma once

#include "data/config/key_words.h"
#include "data/records/record_base.h"
#include "data/records/timers/timer_clip.h"

namespace larder {

class ToolJson;
class ConfigJson;
class JsonBase;

class LifeRecords : public RecordBase {
  LARDER_RECORD(LifeRecords)

 public:
  static constexpr std::string_view LifeId = KeyWords::Tool_Life;
  static constexpr std::string_view LifeExtra = KeyWords::Tool_Life_Max;
  static constexpr std::string_view recoverKey = "LifeRecover";

  std::shared_ptr<GameObjectEvent<>> OnLifeUpdateEvent;

  // After loading: a fresh event, the re-base of the recovery timer, then the expiry listener.
  void InitEvents();
  GameObjectEvent<>& GetOnLifeUpdateEvent();
  static int GetLifeRecoverTime();
  int GetMaxLifeNum() const;
  int GetLifeNum() const;
  bool IsFull() const { return GetLifeNum() >= GetMaxLifeNum(); }
  bool HasLife(int num) const;
  bool IsUnlimitUseTime() const;
  std::shared_ptr<TimerClip> GetUnlimitUseTime() const;
  void RemoveUnlimitUseTime();
  std::shared_ptr<TimerClip> GetRecoverTimeClip() const;

  // False when the lives could not be written.
  bool AddLife(int num, bool checkLifeTimeRecord);
  bool GotoMaxLife() { return AddLife(GetMaxLifeNum() - GetLifeNum(), true); }
  void SetupLife(int life);
  bool SpendLife(int num);
  void CheckMaxLife();
  // Brings the recovery timer in line with the count and grants the lives of whole periods that have passed.
  void CheckLifeTimeRecord();
  // The periodic update of the main scene's time service.
  void UpdateLifeTime();
  void ClearLife();
  void Clear() override { ClearLife(); }

  static ToolJson* GetToolJson();
  static ToolJson* GetToolJson12();
  static ConfigJson* GetConfigJson();
  static JsonBase* GetShopJson();

 private:
  void OnTimerState(const std::string& id, TimerClipState state);
  int listener_ = 0;
};

BOOST_DESCRIBE_STRUCT(LifeRecords, (RecordBase), (OnLifeUpdateEvent))

}  // namespace larder
