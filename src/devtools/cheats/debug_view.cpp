// The cheat panel's looks: the number field over four pages of buttons (items, timers, levels, tools), each
// button named after its operation.
#include <memory>
#include <vector>

#include "devtools/cheats/debug_dialog.h"
#include "engine/canvas/text_input.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_switch.h"

namespace larder {
namespace {

using engine::Node;

struct Operation {
  const char* name;
  const char* label;
  void (DebugDialog::*method)();
  kit::Tone tone = kit::Tone::Blue;
};

constexpr glm::vec2 kCell{440, 100};

Node& Page(Node& body, const char* name, DebugDialog& dialog, const std::vector<Operation>& operations) {
  Node& page = kit::Grid(body, 2, kCell, {24, 16});
  page.SetName(name);
  for (const Operation& op : operations) {
    kit::Button(
        page, op.name,
        {.label = op.label, .tone = op.tone, .size = kCell, .onClick = kit::Bind(dialog, op.method), .pop = false});
  }
  return page;
}

Node& LabelledField(Node& parent, const char* name, const char* caption, engine::Ref<engine::TextInput>& field,
                    float width) {
  Node& row = kit::Row(parent, 20);
  kit::Caption(row, caption, {260, 100}, 40, kit::kInk);
  engine::TextInput& input = kit::InputField(row, name, "0", {width, 110});
  input.maxLength = 12;
  field = &input;
  return row;
}

}  // namespace

void BuildDebugDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<DebugDialog>(root, {.title = "Debug", .size = {1000, 0}});
  // Above the scene's own canvases (a level's HUD and lessons) whatever dialogs are open, below the overlay and
  // the log viewer it opens.
  root.Add<UIDialogConfig>().sortOverride = DebugDialog::kSortOrder;
  using D = DebugDialog;
  constexpr kit::Tone kAdd = kit::Tone::Green;
  constexpr kit::Tone kTake = kit::Tone::Red;
  constexpr kit::Tone kGo = kit::Tone::Orange;
  constexpr kit::Tone kSwitch = kit::Tone::Purple;

  LabelledField(body, "input", "Number", logic.inputText, 560);

  // The tabs show one page at a time.
  std::vector<Node*> pages;
  auto shown = std::make_shared<std::vector<engine::Ref<Node>>>();
  Node& tabs = kit::Row(body, 16);
  auto showPage = [shown](size_t index) {
    for (size_t j = 0; j < shown->size(); ++j) {
      if (Node* page = (*shown)[j].Get()) page->SetActive(j == index);
    }
  };
  const char* tabNames[] = {"tab_items", "tab_timers", "tab_levels", "tab_tools"};
  const char* tabLabels[] = {"Items", "Timers", "Levels", "Tools"};
  for (size_t i = 0; i < 4; ++i) {
    kit::Button(tabs, tabNames[i],
                {.label = tabLabels[i],
                 .tone = kit::Tone::Blue,
                 .size = {215, 100},
                 .onClick = [showPage, i] { showPage(i); },
                 .pop = false});
  }

  pages.push_back(&Page(body, "items", logic,
                        {{"AddCash", "+1000 coins", &D::AddCash, kAdd},
                         {"ClearCash", "No coins", &D::ClearCash, kTake},
                         {"AddPower", "+1 life", &D::AddPower, kAdd},
                         {"ClearPower", "No lives", &D::ClearPower, kTake},
                         {"AddStar", "+Stars (number)", &D::AddStar, kAdd},
                         {"ClearStar", "No stars", &D::ClearStar, kTake},
                         {"AddAllProp", "+Boosters (number)", &D::AddAllProp, kAdd},
                         {"ClearAllProp", "No boosters", &D::ClearAllProp, kTake},
                         {"AddCollect", "+100 collection", &D::AddCollect, kAdd},
                         {"ClearCollect", "No collection", &D::ClearCollect, kTake},
                         {"AddPass", "+3 pass keys", &D::AddPass, kAdd},
                         {"ClearPass", "No pass keys", &D::ClearPass, kTake},
                         {"AddWaterDrop", "+Water (number)", &D::AddWaterDrop, kAdd},
                         {"AddOnLineTime", "+2 min online", &D::AddOnLineTime, kAdd}}));
  pages.push_back(&Page(body, "timers", logic,
                        {{"AddUnLimitPower", "Free lives 30 min", &D::AddUnLimitPower, kAdd},
                         {"RemoveUnLimitPower", "End free lives", &D::RemoveUnLimitPower, kTake},
                         {"AddUnLimitRocket", "Free hammer 10 s", &D::AddUnLimitRocket, kAdd},
                         {"RemoveUnLimitRocket", "End free hammer", &D::RemoveUnLimitRocket, kTake},
                         {"AddUnLimitClock", "Free clock 10 s", &D::AddUnLimitClock, kAdd},
                         {"RemoveUnLimitClock", "End free clock", &D::RemoveUnLimitClock, kTake},
                         {"AddUnLimitDoubleStar", "Free 2x stars 10 s", &D::AddUnLimitDoubleStar, kAdd},
                         {"RemoveUnLimitDoubleStar", "End free 2x stars", &D::RemoveUnLimitDoubleStar, kTake}}));

  Node& levels = kit::Column(body, 16);
  levels.SetName("levels");
  Page(levels, "level_buttons", logic,
       {{"JumpToLv", "Play level (number)", &D::JumpToLv, kGo},
        {"GoToNextLv", "Play next level", &D::GoToNextLv, kGo},
        {"UnLockAllActivity", "Go to level 21", &D::UnLockAllActivity, kGo},
        {"QuickWin", "Win this level", &D::QuickWin, kAdd},
        {"Time8", "8 seconds left", &D::Time8, kTake},
        {"ChangeDA", "Difficulty (number)", &D::ChangeDA, kit::Tone::Blue}});
  LabelledField(levels, "role", "Role", logic.roleText, 560);
  LabelledField(levels, "theme", "Theme", logic.themeText, 560);
  kit::Button(levels, "JumpToTheme",
              {.label = "Jump to theme",
               .tone = kGo,
               .size = {600, 110},
               .onClick = kit::Bind(logic, &D::JumpToTheme),
               .pop = false});
  pages.push_back(&levels);

  Node& tools = kit::Column(body, 16);
  tools.SetName("tools");
  Page(tools, "tool_buttons", logic,
       {{"ShowLogs", "Log viewer", &D::ShowLogs, kAdd},
        {"Fps", "Frame rate", &D::Fps},
        {"HideUI", "Hide the screen", &D::HideUI},
        {"SwitchUIActive", "Developer widgets", &D::SwitchUIActive},
        {"QualityNarmal", "Quality normal", &D::QualityNarmal},
        {"QualityLow", "Quality low", &D::QualityLow},
        {"RS1", "Scale 1080p", &D::RS1},
        {"RS06", "Scale 720p", &D::RS06},
        {"RS05", "Scale 640p", &D::RS05},
        {"ChangeABTest", "Switch A/B", &D::ChangeABTest},
        {"DebugPurchase", "Simulated buying", &D::DebugPurchase, kSwitch},
        {"DebugVideo", "Video debug flag", &D::DebugVideo, kSwitch},
        {"ShowMaxDebug", "Ad debugger", &D::ShowMaxDebug, kSwitch},
        {"UserOpt", "Ad consent", &D::UserOpt, kSwitch},
        {"GoMaxLv", "Max level", &D::GoMaxLv, kit::Tone::Grey},
        {"UnlockCamera", "Free camera", &D::UnlockCamera, kit::Tone::Grey},
        {"SwitchAbValue", "A/B value", &D::SwitchAbValue, kit::Tone::Grey}});
  Node& check = kit::Row(tools, 20);
  kit::Caption(check, "Infinite cash", {400, 100}, 40, kit::kInk);
  UISwitch& box = kit::Toggle(check, "infiniteCash", false);
  logic.cashCheck = &box;
  engine::Ref<DebugDialog> self(&logic);
  box.GetOnStateChangedEvent().AddListener([self](bool on) {
    if (!self) return;
    if (on) {
      self->OnChecked();
    } else {
      self->OnUnChecked();
    }
  });
  pages.push_back(&tools);

  shown->assign(pages.begin(), pages.end());
  for (size_t i = 1; i < pages.size(); ++i) pages[i]->SetActive(false);
}

}  // namespace larder
