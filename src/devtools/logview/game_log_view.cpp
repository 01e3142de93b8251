// The log viewer's looks: a dark sheet over the whole screen with the filters, the search box and the list.
#include "devtools/logview/game_log_dialog.h"
#include "devtools/logview/log_slot.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text_input.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Color;
using engine::Node;

constexpr Color kSheet{0.1f, 0.06f, 0.04f, 0.97f};
constexpr Color kRowFill{1, 1, 1, 0.08f};

// Makes a label of fixed text size that wraps and takes its height from its text, so a long
// message makes the row taller rather than the letters smaller.
engine::Label& RowLabel(Node& parent, const char* name, float size, Color color) {
  Node& n = parent.AddUiChild(name);
  auto& label = n.Add<engine::Label>();
  engine::TextStyle& style = label.Style();
  style.size = size;
  style.color = color;
  style.hAlign = engine::TextHAlign::Left;
  style.wrap = true;
  style.shrinkToFit = false;
  label.fitHeight = true;
  return label;
}

}  // namespace

void BuildLogSlot(Node& root) {
  root.EnableRect();
  // Only a starting size. The width comes from the list, which stretches its rows, and the height
  // from the fitter below.
  root.SetSizeDelta({0, 60});
  root.Add<engine::Shape>(engine::ShapeStyle::Flat(kRowFill, 14));
  auto& column = root.Add<engine::VerticalLayout>();
  column.SetPadding(10);
  column.spacing = 4;
  column.controlChildWidth = column.forceExpandWidth = true;
  // Heights pass upward: each label fits its text, this layout takes the labels' heights, and the
  // fitter gives the sum to the row. Take out one link and long messages no longer size the row.
  column.controlChildHeight = true;
  root.Add<engine::ContentSizeFitter>().fitHeight = true;
  auto& slot = root.Add<LogSlot>();
  // The order of these calls puts the time on top, then the message, then the trace. The slot
  // later sets the colours of the time and the message by kind, while the trace keeps the one
  // given here.
  slot.tagText = &RowLabel(root, "time", 30, kit::kWhite);
  slot.msgText = &RowLabel(root, "message", 34, kit::kWhite);
  slot.subText = &RowLabel(root, "trace", 30, Color::Rgb(0xC8B8A8));
}

void BuildGameLogDialog(Node& root) {
  root.EnableRect();
  root.Stretch();
  auto& viewer = root.Add<GameLogDialog>();
  // Without this template AddRow returns early and the list stays empty.
  viewer.logSlot = BuildLogSlot;

  // Made first so that it lies behind the controls and the list, and as a node of its own so that
  // ChangeBG can switch it off without them.
  Node& bg = root.AddUiChild("bg");
  bg.Stretch();
  bg.Add<engine::Shape>(engine::ShapeStyle::Flat(kSheet, 0));
  viewer.bg = &bg;

  Node& column = kit::Column(root, 22);
  // Pinned to the middle of the top edge and hung 40 units below it, so the column grows downward.
  column.SetAnchors({0.5f, 1}, {0.5f, 1});
  column.SetPivot({0.5f, 1});
  column.SetAnchoredPosition({0, -40});

  Node& head = kit::Row(column, 30);
  kit::Title(kit::Spacer(head, {700, 110}), "Log", 80, kit::ColorsOf(kit::Tone::Blue).lip);
  kit::Button(head, "close",
              {.label = "Close",
               .tone = kit::Tone::Red,
               .size = {260, 110},
               .onClick = kit::Bind(viewer, &GameLogDialog::CloseDialog)});

  // Three buttons of 300 and two gaps of 20 make 940, the width of the search box below.
  Node& filters = kit::Row(column, 20);
  kit::Button(filters, "all",
              {.label = "All",
               .tone = kit::Tone::Blue,
               .size = {300, 110},
               .onClick = kit::Bind(viewer, &GameLogDialog::ShowAll)});
  kit::Button(filters, "warnings",
              {.label = "Warnings",
               .tone = kit::Tone::Orange,
               .size = {300, 110},
               .onClick = kit::Bind(viewer, &GameLogDialog::ShowW)});
  kit::Button(filters, "errors",
              {.label = "Errors",
               .tone = kit::Tone::Red,
               .size = {300, 110},
               .onClick = kit::Bind(viewer, &GameLogDialog::ShowE)});

  engine::TextInput& search = kit::InputField(column, "search", "Search the messages", {940, 110});
  search.maxLength = 40;
  // The input's callback holds a weak reference, so it does nothing once the viewer is gone.
  engine::Ref<GameLogDialog> self(&viewer);
  // Each change of the text rebuilds the whole list through UpdateSearch.
  search.onChanged = [self](const std::string& text) {
    if (GameLogDialog* v = self.Get()) v->UpdateSearch(text);
  };

  Node& tools = kit::Row(column, 20);
  kit::Button(tools, "clear",
              {.label = "Clear",
               .tone = kit::Tone::Purple,
               .size = {300, 110},
               .onClick = kit::Bind(viewer, &GameLogDialog::Clear)});
  kit::Button(tools, "backdrop",
              {.label = "Backdrop",
               .tone = kit::Tone::Green,
               .size = {300, 110},
               .onClick = kit::Bind(viewer, &GameLogDialog::ChangeBG)});
  kit::Button(tools, "lock",
              {.label = "Lock",
               .tone = kit::Tone::Grey,
               .size = {300, 110},
               .onClick = kit::Bind(viewer, &GameLogDialog::MaskLock)});

  Node& listHolder = root.AddUiChild("list");
  listHolder.SetAnchors({0, 0}, {1, 1});
  listHolder.SetSizeDelta({0, 0});
  // The 640 keeps the list clear of the controls: four bands of 110 with three gaps of 22 make
  // 506, and the 40 above them brings that to 546. Another band of buttons would not fit without
  // raising it.
  listHolder.Stretch(40, 40, 40, 640);
  Node& content =
      kit::ScrollList(
          listHolder, "rows",
          {.size = {1000, 1240}, .face = Color{0, 0, 0, 0.35f}, .spacing = 10, .padding = 12, .stretchRows = true})
          .content;
  // The content's parent is the view that carries the scroll component and the background shape,
  // both read below.
  Node& view = *content.Parent();
  // Anchored corner to corner with no extra size, the view fills its holder, so the 1000 by 1240
  // given above does not hold.
  view.SetAnchors({0, 0}, {1, 1});
  view.SetSizeDelta({0, 0});
  // The viewer reaches its rows' parent through this reference; while it is unset no row can be
  // added.
  viewer.scrollRect = view.Get<engine::ScrollRect>();
  // MaskLock switches whether this shape catches touches.
  viewer.mask = view.Get<engine::Shape>();
}

}  // namespace larder
