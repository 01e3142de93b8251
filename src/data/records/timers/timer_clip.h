// TimerClip is a countdown to a moment of the local wall clock that survives restarts: it stores its start and
// finish as text ("yyyy-MM-dd HH:mm:ss") and answers what is left, whether it has expired and how to show the
// rest. The time record keeps the persisted ones; other owners may keep their own. Owners hold clips by
// shared_ptr, so a clip removed from the record while someone still looks at it stays valid.
#pragma once

#include <memory>
#include <string>

#include <boost/describe.hpp>

#include "data/serial/text.h"
#include "engine/clock.h"
#include "framework/core/game_object_event.h"
#include "framework/core/plain_event.h"

namespace larder {

class LoadCheck;

enum class TimerClipState { None = 0, Start = 1, Working = 2, Append = 3, Finish = 4, ReGen = 5, Cancel = 6 };
BOOST_DESCRIBE_ENUM(TimerClipState, None, Start, Working, Append, Finish, ReGen, Cancel)

class TimerClip {
 public:
  static constexpr std::string_view DF = "yyyy-MM-dd HH:mm:ss";

  Text id;
  Text startTimeString;
  Text finishTimeString;
  TimerClipState state = TimerClipState::None;
  bool autoRemove = false;
  std::shared_ptr<GameObjectEvent<>> listener;
  Text userObject;

  // Finish at `moment`, starting now; a clip that had reported its expiry in this run may report it again.
  void SetDateTime(engine::LocalTime moment);
  void SetDateTime(int secs);
  void ResetStatus();
  // Finish at the later of now and the current finish, plus `secs`; the start stays.
  void AppendTime(int secs);
  // Start at the current finish, finish `secs` later: the cadence stays tied to the previous finish.
  void ReGenTime(int secs);
  void SpeedUp(int secs);
  void ForceComplete();
  void InitDateTime();
  // The check of a clip just read from a save: it runs from 0 up to `longest` seconds and ends no later than
  // `longest` seconds after `now` (no bound when `longest` is 0), and, when `mostLeft` is more than 0, ends no
  // later than that many seconds after `now` whatever its length. Moments that do not read are left to
  // InitDateTime.
  void CheckLoaded(LoadCheck& check, engine::LocalTime now, int64_t longest, int64_t mostLeft = 0);

  engine::LocalTime GetDateTime();
  engine::LocalTime GetStartDateTime();
  engine::LocalTime GetFinishDateTime();
  double GetLeftTime();
  int GetLeftTimeInt();
  double GetTotalTime();
  float GetTimeProgress();
  bool IsExpired() { return GetLeftTime() <= 0; }
  // 1: hh:mm:ss, 2: mm:ss, anything else "00:00".
  std::string GetLeftTimeStr(int formattype);
  std::string GetLeftTimeStrDHM();

  bool IsCallFinish() const { return isCallFinish_; }
  void SetCallFinish();
  void OnUpdate() { Raise(onUpdateEvent_); }
  void CallUpdateEvent() { OnUpdate(); }
  GameObjectEvent<>& GetOnUpdateEvent();
  void AddListener(engine::Ref<engine::Node> owner, GameObjectEvent<>::Action callback);

 private:
  void WriteTexts();
  engine::LocalTime startDateTime_;
  engine::LocalTime finishDateTime_;
  bool isLoadDataTime_ = false;
  bool isCallFinish_ = false;
  std::shared_ptr<GameObjectEvent<>> onUpdateEvent_;
};

BOOST_DESCRIBE_STRUCT(TimerClip, (), (id, startTimeString, finishTimeString, state, autoRemove, listener, userObject))

}  // namespace larder
