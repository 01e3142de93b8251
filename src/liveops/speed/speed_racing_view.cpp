// The speed race's looks: a race car on an orange entry with its clock, the intro with the two steps' finish
// counts, and the steps as a track of five lanes (avatar, name, a bar to the chequered flag, the pieces).
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "liveops/race_home.h"
#include "liveops/speed/speed_racing.h"
#include "mainscene/home/home_shell.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_progress.h"

namespace larder {
namespace {

using engine::Node;

void BuildIntro(Node& root) {
  auto [dialog, logic, body] = DialogWindow<SpeedRacingDialog>(root, {.title = "tx2020", .size = {880, 0}});
  kit::Icon(body, "race_car", 230);
  kit::Caption(body, "tx2021", {780, 140}, 40);
  Node& steps = kit::Row(body, 40);
  for (int i = 1; i <= 2; ++i) {
    Node& cell = kit::Column(steps, 8);
    kit::Caption(cell, i == 1 ? "tx2022" : "tx2023", {320, 60}, 38);
    Node& goal = kit::Row(cell, 10);
    kit::Icon(goal, "flag", 70);
    UITexts& count = kit::Caption(goal, "0", {140, 70}, 50, kit::kInk);
    (i == 1 ? logic.itemCount1 : logic.itemCount2) = &count;
  }
  kit::Button(body, "ok", {.label = "tx2024", .onClick = kit::Bind(logic, &SpeedRacingDialog::OnStartButtonClick)});
}

void BuildStep(Node& root, int sid) {
  auto [dialog, logic, body] =
      DialogWindow<SpeedRacingStepDialog>(root, {.title = sid == 1 ? "tx2022" : "tx2023", .size = {920, 0}});
  logic.sid = sid;
  logic.closeButton = root.GetInChildren<UIButton>();
  Node& clock = kit::Countdown(body, "00:00", kit::Tone::Blue, 300);
  logic.dateTimeWidget = clock.GetInChildren<UIDateTimeWidget>();
  Node& goal = kit::Row(body, 10);
  kit::Caption(goal, "tx2025", {360, 60}, 38);
  kit::Icon(goal, "flag", 60);
  logic.userValue = &kit::Caption(goal, "0", {120, 60}, 44, kit::kInk);
  // The track: one lane a racer, the bar running to the finish.
  Node& track = kit::Panel(body, "track", {840, 600}, kit::kTray, 30);
  Node& lanes = kit::Column(track, 12);
  for (int i = 0; i < 5; ++i) {
    Node& row = kit::Row(lanes, 10);
    auto& lane = row.Add<SpeedRacingLaneWidget>();
    lane.userIcon = &kit::Avatar(row, "fox", 90);
    Node& middle = kit::Column(row, 4);
    // A racer's name is shown as typed; a rival still waiting reads "Waiting...".
    lane.userName = &kit::Text(kit::Spacer(middle, {480, 44}), "",
                               {.size = 32, .color = kit::kInk, .ellipsis = true, .literal = true});
    lane.userName->SetTranslateText("tx0117");
    // The car rides the end of the bar as it fills.
    Node& bar = kit::Bar(middle, "lane", {.size = {480, 40}, .tone = kit::Tone::Orange});
    Node& car = kit::Icon(bar, "race_car", 64);
    car.SetAnchors({0, 0.5f}, {0, 0.5f});
    car.SetAnchoredPosition({0, 8});
    if (auto* widget = bar.Get<UIProgressWidget>()) widget->progressMark = &car;
    lane.progressWidget = &bar;
    lane.carObject = &car;
    lane.userValue = &kit::Caption(row, "0", {90, 60}, 40, kit::kInk);
    Node& boxSlot = kit::Spacer(row, {100, 100});
    UIButton& box = kit::IconButton(boxSlot, "lane_box" + std::to_string(i + 1), "gift", kit::Tone::Orange, 96,
                                    kit::Bind(lane, &SpeedRacingLaneWidget::ShowItems));
    lane.boxState = &box.Host();
    // The pack of the place, opened beside the box over the lane.
    Node& items = kit::Panel(boxSlot, "items", {440, 104}, kit::kCream, 30);
    items.SetAnchoredPosition({-280, 0});
    lane.itemRow = &kit::Row(items, 8);
    items.SetActive(false);
    lane.itemPanel = &items;
    logic.speedRacingLaneWidgets.emplace_back(&lane);
  }
  logic.noPrize = &kit::Caption(body, "tx2030", {800, 100}, 36, kit::kInk).Host();
  logic.noPrize->SetActive(false);
  UIButton& start = kit::Button(
      body, "ok", {.label = "tx2026", .onClick = kit::Bind(logic, &SpeedRacingStepDialog::OnClickStartButton)});
  logic.startButton = &start;
  logic.startLabel = start.Host().GetInChildren<UITexts>();
}

}  // namespace

std::vector<DialogTemplate> SpeedRacingDialogTemplates() {
  return {{"0730 SpeedRacingDialog", BuildIntro},
          {"0731 SpeedRacingStepDialog", [](Node& root) { BuildStep(root, 1); }},
          {"0732 SpeedRacingStepDialog", [](Node& root) { BuildStep(root, 2); }}};
}

void AddSpeedRacingToHome(Node& root) {
  Node* logicNode = root.Find("MainSceneLogic");
  if (!logicNode) return;
  auto& logic = logicNode->Add<SpeedRacingMainSceneLogic>();
  auto placed = PlaceRaceIcon<SpeedRacingIcon>(root, ActivityColumns::Side::Right, "speed", "speed_racing", "race_car");
  if (!placed.icon) return;
  placed.icon->activityTimeText = placed.time;
  logic.iconObject = placed.icon;
}

}  // namespace larder
