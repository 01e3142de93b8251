// The cheat panel's looks: the number field over four pages of buttons (items, timers, levels, tools), each
// button named after its operation.
#include <memory>
#include <tuple>
#include <vector>

#include "devtools/cheats/debug_dialog.h"
#include "devtools/cheats/debug_singletons.h"
#include "engine/canvas/text_input.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/kit/kit.h"
#include "ui/widgets/ui_switch.h"

namespace larder {
namespace {

using engine::Node;

// One button of a page: its node name, its label, and the dialog method that kit::Bind joins to
// the dialog. An entry that leaves out the tone gets blue.
struct Operation {
  const char* name;
  const char* label;
  void (DebugDialog::*method)();
  kit::Tone tone = kit::Tone::Blue;
};

// Used for both the grid's cells and the buttons, so a button fills its cell.
constexpr glm::vec2 kCell{440, 100};

// Builds the buttons in list order over two columns, so an add and the clear listed right after it
// share a row. Adding an operation takes only a new entry in the list.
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

// Makes a captioned field and stores it in the dialog's own reference, which is how the dialog's
// methods come to read what is typed.
Node& LabelledField(Node& parent, const char* name, const char* caption, engine::Ref<engine::TextInput>& field,
                    float width) {
  Node& row = kit::Row(parent, 20);
  kit::Caption(row, caption, {260, 100}, 40, kit::kInk);
  engine::TextInput& input = kit::InputField(row, name, "0", {width, 110});
  // Twelve characters hold any int with its sign, as -2147483648 takes eleven. A longer number
  // that still fits the field reads as 0 in the dialog.
  input.maxLength = 12;
  field = &input;
  return row;
}

}  // namespace

void BuildDebugDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<DebugDialog>(root, {.title = "tx2700", .size = {1000, 0}});
  // Above the scene's own canvases (a level's HUD and lessons) whatever dialogs are open, below the overlay and
  // the log viewer it opens.
  root.Add<UIDialogConfig>().sortOverride = DebugDialog::kSortOrder;
  using D = DebugDialog;
  // Tones group the buttons by effect, such as green for giving and red for taking away.
  constexpr kit::Tone kAdd = kit::Tone::Green;
  constexpr kit::Tone kTake = kit::Tone::Red;
  constexpr kit::Tone kGo = kit::Tone::Orange;
  constexpr kit::Tone kSwitch = kit::Tone::Purple;

  LabelledField(body, "input", "tx2701", logic.inputText, 560);
  // The two read-outs: what the player has spent and how long the game has run.
  Node& readouts = kit::Row(body, 16);
  readouts.SetName("debug_info");
  auto& info = readouts.Add<DebugInfo>();
  kit::Caption(readouts, "tx2749", {250, 80}, 36, kit::kInk);
  info.text1 = &kit::Text(kit::Spacer(readouts, {160, 80}), "0", {.size = 40, .color = kit::kInk});
  kit::Caption(readouts, "tx2750", {250, 80}, 36, kit::kInk);
  info.text2 = &kit::Text(kit::Spacer(readouts, {220, 80}), "00:00:00", {.size = 40, .color = kit::kInk});
  // AddOnLineTime refreshes the read-outs through this reference.
  logic.debugInfo = &info;

  // The tabs show one page at a time.
  std::vector<Node*> pages;
  // The tab buttons are made before the pages, so their handlers share this list and find the
  // pages in it once it is filled at the end. It holds references, and an entry whose page is gone
  // is skipped.
  auto shown = std::make_shared<std::vector<engine::Ref<Node>>>();
  Node& tabs = kit::Row(body, 16);
  // Captures the shared pointer by value, which keeps the list alive after this function returns.
  // Each call sets every page, so one tab's page shows and the others hide.
  auto showPage = [shown](size_t index) {
    for (size_t j = 0; j < shown->size(); ++j) {
      if (Node* page = (*shown)[j].Get()) page->SetActive(j == index);
    }
  };
  // Names, labels and the order of the pages pushed below must agree, since only the index ties
  // them: index 2 is the levels tab and must be the third page pushed.
  const char* tabNames[] = {"tab_items", "tab_timers", "tab_levels", "tab_tools"};
  const char* tabLabels[] = {"tx2704", "tx2705", "tx1801", "tx2706"};
  for (size_t i = 0; i < 4; ++i) {
    kit::Button(tabs, tabNames[i],
                {.label = tabLabels[i],
                 .tone = kit::Tone::Blue,
                 .size = {215, 100},
                 .onClick = [showPage, i] { showPage(i); },
                 .pop = false});
  }

  pages.push_back(&Page(body, "items", logic,
                        {{"AddCash", "tx2707", &D::AddCash, kAdd},
                         {"ClearCash", "tx2708", &D::ClearCash, kTake},
                         {"AddPower", "tx2709", &D::AddPower, kAdd},
                         {"ClearPower", "tx2710", &D::ClearPower, kTake},
                         {"AddStar", "tx2711", &D::AddStar, kAdd},
                         {"ClearStar", "tx2712", &D::ClearStar, kTake},
                         {"AddAllProp", "tx2713", &D::AddAllProp, kAdd},
                         {"ClearAllProp", "tx2714", &D::ClearAllProp, kTake},
                         {"AddCollect", "tx2715", &D::AddCollect, kAdd},
                         {"ClearCollect", "tx2716", &D::ClearCollect, kTake},
                         {"AddPass", "tx2717", &D::AddPass, kAdd},
                         {"ClearPass", "tx2718", &D::ClearPass, kTake},
                         {"AddWaterDrop", "tx2719", &D::AddWaterDrop, kAdd},
                         {"AddOnLineTime", "tx2720", &D::AddOnLineTime, kAdd}}));
  // One row a timed item, under the item's own name: start it, end it.
  Node& timers = kit::Column(body, 16);
  timers.SetName("timers");
  // Pairs the start and end operations of one timed item, so that a row cannot mix two items by
  // position.
  struct Timer {
    const char* caption;
    const char* start;
    const char* startLabel;
    void (DebugDialog::*add)();
    const char* end;
    void (DebugDialog::*remove)();
  };
  for (const Timer& t :
       {Timer{"tx0600", "AddUnLimitPower", "tx2721", &D::AddUnLimitPower, "RemoveUnLimitPower", &D::RemoveUnLimitPower},
        Timer{"tx0473", "AddUnLimitRocket", "tx2722", &D::AddUnLimitRocket, "RemoveUnLimitRocket",
              &D::RemoveUnLimitRocket},
        Timer{"tx0474", "AddUnLimitClock", "tx2722", &D::AddUnLimitClock, "RemoveUnLimitClock", &D::RemoveUnLimitClock},
        Timer{"tx0475", "AddUnLimitDoubleStar", "tx2722", &D::AddUnLimitDoubleStar, "RemoveUnLimitDoubleStar",
              &D::RemoveUnLimitDoubleStar}}) {
    Node& row = kit::Row(timers, 20);
    kit::Caption(row, t.caption, {320, 100}, 40, kit::kInk);
    // Runs twice per row, first for the green start button, then for the red end button. Both
    // tuples must have the same element types, or the braced list would not compile.
    for (const auto& [name, label, method, tone] :
         {std::tuple{t.start, t.startLabel, t.add, kAdd}, std::tuple{t.end, "tx2723", t.remove, kTake}}) {
      kit::Button(
          row, name,
          {.label = label, .tone = tone, .size = {270, 100}, .onClick = kit::Bind(logic, method), .pop = false});
    }
  }
  pages.push_back(&timers);

  // The column, not the grid inside it, is the page, so the tab also hides the two fields and the
  // jump button below the grid.
  Node& levels = kit::Column(body, 16);
  levels.SetName("levels");
  Page(levels, "level_buttons", logic,
       {{"JumpToLv", "tx2724", &D::JumpToLv, kGo},
        {"GoToNextLv", "tx2725", &D::GoToNextLv, kGo},
        {"UnLockAllActivity", "tx2726", &D::UnLockAllActivity, kGo},
        {"QuickWin", "tx2727", &D::QuickWin, kAdd},
        {"Time8", "tx2728", &D::Time8, kTake},
        {"ChangeDA", "tx2729", &D::ChangeDA, kit::Tone::Blue}});
  // UpdateThemeUI fills these two fields and JumpToTheme reads them; JumpToLv and ChangeDA read
  // the number field at the top.
  LabelledField(levels, "role", "tx2702", logic.roleText, 560);
  LabelledField(levels, "theme", "tx2703", logic.themeText, 560);
  kit::Button(
      levels, "JumpToTheme",
      {.label = "tx2730", .tone = kGo, .size = {600, 110}, .onClick = kit::Bind(logic, &D::JumpToTheme), .pop = false});
  pages.push_back(&levels);

  Node& tools = kit::Column(body, 16);
  tools.SetName("tools");
  // Entries without a tone are blue. The grey ones at the end only write a log line.
  Page(tools, "tool_buttons", logic,
       {{"ShowLogs", "tx2731", &D::ShowLogs, kAdd},
        {"Fps", "tx2732", &D::Fps},
        {"HideUI", "tx2733", &D::HideUI},
        {"SwitchUIActive", "tx2734", &D::SwitchUIActive},
        {"QualityNarmal", "tx2735", &D::QualityNarmal},
        {"QualityLow", "tx2736", &D::QualityLow},
        {"RS1", "1080p", &D::RS1},
        {"RS06", "720p", &D::RS06},
        {"RS05", "640p", &D::RS05},
        {"ChangeABTest", "tx2737", &D::ChangeABTest},
        {"DebugPurchase", "tx2738", &D::DebugPurchase, kSwitch},
        {"DebugVideo", "tx2739", &D::DebugVideo, kSwitch},
        {"ShowMaxDebug", "tx2740", &D::ShowMaxDebug, kSwitch},
        {"UserOpt", "tx2741", &D::UserOpt, kSwitch},
        {"GoMaxLv", "tx2742", &D::GoMaxLv, kit::Tone::Grey},
        {"UnlockCamera", "tx2743", &D::UnlockCamera, kit::Tone::Grey},
        {"SwitchAbValue", "tx2744", &D::SwitchAbValue, kit::Tone::Grey}});
  Node& check = kit::Row(tools, 20);
  kit::Caption(check, "tx2745", {400, 100}, 40, kit::kInk);
  UISwitch& box = kit::Toggle(check, "infiniteCash", false);
  logic.cashCheck = &box;
  // The listener holds a reference it can test, not the dialog itself, so a change arriving after
  // the dialog is gone does nothing.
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

  // From here on the tab handlers have pages to switch; the order pushed above becomes the tab
  // index.
  shown->assign(pages.begin(), pages.end());
  // Starts at 1 so that the items page stays active and is the one shown first.
  for (size_t i = 1; i < pages.size(); ++i) pages[i]->SetActive(false);
}

}  // namespace larder
