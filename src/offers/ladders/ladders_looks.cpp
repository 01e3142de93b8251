/*
 * Gives ladder offers their small shared pieces: countdown texts, a red point that starts hidden,
 * showing and hiding that accepts null, close actions that run once, and icon slots in the home
 * columns.
 */
#include "offers/ladders/ladders_looks.h"

#include "data/records/liveops/activity_json.h"
#include "liveops/race_home.h"
#include "mainscene/home/home_shell.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {

UITexts& IconClockText(engine::Node& clock) { return *clock.Find("text")->GetInChildren<UITexts>(true); }

engine::Node& RedPoint(engine::Node& icon) {
  engine::Node& point = kit::Badge(icon, "!");
  point.SetActive(false);
  return point;
}

void SetShown(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

// Writes the text and tells whether time is left; exactly 0 already counts as over. A null text
// still gets an answer.
bool ShowTimeLeft(UITexts* text, const engine::LocalTime& end, bool dialogForm) {
  const double left = SecondsUntil(end);
  if (left > 0) {
    if (text) text->SetText(dialogForm ? ActivityCountdown::DialogText(left) : ActivityCountdown::IconText(left));
    return true;
  }
  if (text) text->SetTranslateText("tx0035");
  return false;
}

void RunCloseAction(std::function<void()>& action) {
  // The slot is emptied before the call, so the action runs once and may itself store a new one
  // without losing it.
  if (auto run = std::move(action)) {
    action = nullptr;
    run();
  }
}

engine::Node* HomeIconNode(engine::Node& homeRoot, bool left, const std::string& slotName, const std::string& name) {
  auto* columns = homeRoot.GetInChildren<ActivityColumns>();
  engine::Node* slot =
      columns ? columns->AddSlot(left ? ActivityColumns::Side::Left : ActivityColumns::Side::Right, slotName) : nullptr;
  if (!slot) return nullptr;
  engine::Node& node = slot->AddUiChild(name);
  node.Stretch();
  return &node;
}

}  // namespace larder
