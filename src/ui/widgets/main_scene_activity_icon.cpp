/*
 * ShowCountdownTime stores the target and refreshes at once; OnUpdate then repeats the refresh,
 * which writes the time left or, past the target, calls the overtime handler.
 */
#include "ui/widgets/main_scene_activity_icon.h"

#include "data/records/liveops/activity_json.h"
#include "data/records/record_env.h"
#include "engine/world.h"
#include "ui/text/ui_text_base.h"

namespace larder {

namespace {

// The text with the pill it sits on, when it has one of its own.
engine::Node* TimeObject(UITexts* text, engine::Node& icon) {
  // A text directly under the icon has the icon as its parent; returning that would switch off the
  // whole icon, so the text's own node is used.
  if (!text) return nullptr;
  engine::Node* pill = text->Host().Parent();
  return pill && pill != &icon ? pill : &text->Host();
}

}  // namespace

void MainSceneActivityIcon::ShowText() {
  if (engine::Node* time = TimeObject(activityTimeText.Get(), Host())) time->SetActive(true);
}

void MainSceneActivityIcon::HideText() {
  if (engine::Node* time = TimeObject(activityTimeText.Get(), Host())) time->SetActive(false);
}

void MainSceneActivityIcon::ShowCountdownTime(engine::LocalTime dateTime) {
  ShowText();
  countdownTime = dateTime;
  isUpdateTiming = true;
  timming = 0;
  OnShowCountdownTime();
}

void MainSceneActivityIcon::OnShowCountdownTime() {
  const double left = countdownTime.seconds - RecordEnv::Now().seconds;
  if (left >= 0) {
    if (activityTimeText) activityTimeText->SetText(GetLeftTimeStrDHM(left));
    OnUpdateIconStateCount = 0;
  } else if (OnUpdateIconStateCount <= 1) {
    // Raised before the call, because the handler may start a new countdown that resets it to 0.
    // It also ends the recursion if that countdown has already passed.
    ++OnUpdateIconStateCount;
    OnCountdownOvertimeTime();
  }
}

std::string MainSceneActivityIcon::GetLeftTimeStrDHM(double seconds) { return ActivityCountdown::IconText(seconds); }

void MainSceneActivityIcon::OnUpdate() {
  if (!isUpdateTiming) return;
  timming += GetWorld().Time().DeltaTime();
  if (timming >= 1) {
    // Dropping the remainder causes no drift in the text, since the time left is worked out from
    // the clock.
    timming = 0;
    OnShowCountdownTime();
  }
}

}  // namespace larder
