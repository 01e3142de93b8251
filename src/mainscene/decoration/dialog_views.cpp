// The looks of the decoration dialogs: the role and theme selection, the theme finish and the star lack.
#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "mainscene/decoration/role_theme_dialog.h"
#include "mainscene/decoration/selection_widgets.h"
#include "mainscene/decoration/theme_dialogs.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/rewards/ui_main_scene_tol_slot.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

constexpr float kRoleWidth = 260;
constexpr float kThemeHeight = 190;
constexpr int kThemeSpace = 18;

// Anchored to the left edge with a centred pivot, which suits RoleThemeDialog::BuildRoleItems: it
// places each item by the distance of its centre from the content's left edge.
void BuildRoleItem(Node& root) {
  root.SetSize({kRoleWidth, 300});
  root.SetAnchors({0, 0.5f}, {0, 0.5f});
  root.SetPivot({0.5f, 0.5f});
  auto& item = root.Add<RoleSelItem>();
  // The item's own press target.
  root.Add<engine::Shape>(engine::ShapeStyle::Flat({0, 0, 0, 0}));
  // The visuals hang under this child because RoleSelItem::SetSelState scales it. The root keeps
  // its full size, so neither the spacing nor the press area shrinks with an unselected role.
  Node& scale = root.AddUiChild("scale");
  scale.Stretch();
  item.scaleNode = &scale;
  Node& sel = kit::Panel(scale, "sel", {kRoleWidth - 10, 290}, kit::kWhite.WithAlpha(0.85f), 40);
  if (auto* s = sel.Get<engine::Shape>()) {
    s->style.outlineWidth = 8;
    s->style.outlineColor = kit::kGold;
  }
  item.selNode = &sel;
  Node& avatar = kit::Avatar(scale, "cook", 170);
  avatar.SetAnchoredPosition({0, 40});
  item.roleImg1 = avatar.Find("icon");
  Node& name = scale.AddUiChild("name");
  name.Place({0.5f, 0}, {0, 70}, {kRoleWidth - 20, 50});
  item.naText = &kit::Text(name, "", {.size = 36, .color = kit::kInk});
  // The text is a placeholder until RoleSelItem::UpdateUI writes the real progress.
  Node& bar = kit::Bar(scale, "progress", {.size = {200, 40}, .tone = kit::Tone::Orange, .text = "0/3"});
  bar.SetAnchors({0.5f, 0}, {0.5f, 0});
  bar.SetAnchoredPosition({0, 30});
  item.progressBar = &bar;
  item.progressText = bar.GetInChildren<UITexts>();
  Node& lock = kit::Icon(scale, "lock", 90);
  lock.SetAnchoredPosition({70, 100});
  item.lockedNode = &lock;
  // The visuals must not catch presses, or they would cover the transparent shape on the root that
  // RoleSelItem takes its clicks through.
  for (auto* g : scale.GetAllInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

// Anchors and pivot sit at the bottom centre, so an item's y is its lower edge and growing offsets
// stack the themes upwards from the bottom of the content.
void BuildThemeItem(Node& root) {
  root.SetSize({780, kThemeHeight});
  root.SetAnchors({0.5f, 0}, {0.5f, 0});
  root.SetPivot({0.5f, 0});
  auto& item = root.Add<ThemeSelItem>();
  auto& slide = root.Add<ScrollAniItem>();
  // ScrollAniItem is given this child rather than the root, whose position belongs to the list
  // layout.
  Node& move = root.AddUiChild("move");
  move.Stretch();
  slide.movenode = &move;
  Node& card = kit::Panel(move, "card", {780, kThemeHeight}, kit::kWhite.WithAlpha(0.9f), 36);
  if (auto* s = card.Get<engine::Shape>()) s->raycastTarget = false;
  Node& picture = kit::Avatar(card, "cooking", 150);
  picture.SetAnchors({0, 0.5f}, {0, 0.5f});
  picture.SetAnchoredPosition({100, 0});
  item.themeImg1 = picture.Find("icon");
  Node& name = card.AddUiChild("name");
  name.Place({0, 1}, {205, -50}, {410, 56});  // over the bar, clear of the button
  item.naText1 = &kit::Text(name, "", {.size = 42, .color = kit::kInk, .align = engine::TextHAlign::Left});
  Node& bar = kit::Bar(card, "progress", {.size = {340, 48}, .tone = kit::Tone::Green, .text = "0/20"});
  bar.SetAnchors({0, 0}, {0, 0});
  bar.SetAnchoredPosition({375, 56});
  item.progressBar = &bar;
  item.progressText = bar.GetInChildren<UITexts>();
  // The button's callback holds a checked reference, not a bare pointer, so a click after the item
  // is gone does nothing.
  engine::Ref<ThemeSelItem> ref(&item);
  UIButton& preview = kit::IconButton(card, "preview", "play_button", kit::Tone::Blue, 120, [ref] {
    if (ref) ref->OnPlayVideoClick();
  });
  preview.Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  preview.Host().SetAnchoredPosition({-90, 0});
  item.previewButton = &preview.Host();
  // The dimming shape and the lock share one parent, so ThemeSelItem::ShowState switches them
  // together. The lock takes the same spot as the preview button, 90 from the right edge; the two
  // do not collide because the locked state hides the button.
  Node& locked = card.AddUiChild("locked");
  locked.Stretch();
  locked.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kInk.WithAlpha(0.35f), 36)).raycastTarget = false;
  Node& lock = kit::Icon(locked, "lock", 110);
  lock.SetAnchors({1, 0.5f}, {1, 0.5f});
  lock.SetAnchoredPosition({-90, 0});
  item.lockedNode = &locked;
  Node& done = kit::Icon(card, "check_mark", 90);
  done.SetAnchors({0, 1}, {0, 1});
  done.SetAnchoredPosition({150, -30});
  item.finishedNode = &done;
  // Starts hidden; ThemeSelItem::UnlockSequence activates it, then scales and fades it over the
  // place of the lock.
  Node& burst = kit::Icon(card, "sparkles", 220);
  burst.SetAnchors({1, 0.5f}, {1, 0.5f});
  burst.SetAnchoredPosition({-90, 0});
  burst.SetActive(false);
  item.unlockAni = &burst;
  // The overlay covers the full card and must let presses through to what lies beneath.
  for (auto* g : locked.GetAllInChildren<engine::Graphic>(true)) g->raycastTarget = false;
}

}  // namespace

void BuildRoleThemeDialog(Node& root) {
  root.Stretch();
  auto& dialog = root.Add<UIDialog>();
  auto& logic = root.Add<RoleThemeDialog>();
  Node& body = kit::Window(
      root, {.title = "tx0620", .size = {980, 1500}, .onClose = kit::Bind(logic, &RoleThemeDialog::OnCloseClick)});
  // Window hands back the body, while the title and the close button are looked up by name on its
  // parent. Renaming those nodes would leave the dialog without them.
  Node& window = *body.Parent();
  if (Node* title = window.Find("title")) dialog.title = title->GetInChildren<UITexts>();
  dialog.closeButton = window.Find("close");

  // The two lists and the preview stand where they are put, outside the body's column.
  Node& lists = body.AddUiChild("lists");
  lists.Add<engine::LayoutElement>().ignoreLayout = true;
  lists.Place({0.5f, 0.5f}, {0, 0}, {920, 1300});
  logic.listsNode = &lists;
  Node& strip = lists.AddUiChild("roles");
  strip.Place({0.5f, 1}, {0, -170}, {920, 320});
  strip.Add<engine::RectMask>();
  strip.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kTray, 36));
  auto& selection = strip.Add<HorizontalSelection>();
  selection.itemWidth = kRoleWidth;
  selection.space = 20;
  Node& roleContent = strip.AddUiChild("content");
  // The width of 10 does not limit the row: with the pivot at the left, items are placed by their
  // offset from the left edge, and the mask on the strip does the clipping.
  roleContent.Place({0.5f, 0.5f}, {0, 0}, {10, 300});
  roleContent.SetPivot({0, 0.5f});
  selection.moveNode = &roleContent;
  logic.roleSelection = &selection;
  // The builder is handed over as a template and runs once per role when the dialog fills its
  // lists.
  logic.roleSelItemPrefab = BuildRoleItem;

  Node& view = lists.AddUiChild("themes");
  // Room for three themes: 3 * 190 + 3 * 18 + 40 = 664.
  view.Place({0.5f, 0}, {0, 40}, {860, 3 * kThemeHeight + 3 * kThemeSpace + 40});
  view.Add<engine::RectMask>();
  // Invisible, but it gives the view a surface to press and drag in the gaps between items.
  view.Add<engine::Shape>(engine::ShapeStyle::Flat({0, 0, 0, 0}));
  auto& list = view.Add<ReverseVerticalScrollList>();
  list.itemHeight = kThemeHeight;
  list.space = kThemeSpace;
  Node& themeContent = view.AddUiChild("content");
  themeContent.SetAnchors({0.5f, 0}, {0.5f, 0});
  themeContent.SetPivot({0.5f, 0});
  // A starting height for three themes, 3 * (190 + 18) = 624; BuildThemeItems replaces it to fit
  // the real number.
  themeContent.SetSizeDelta({800, 3 * (kThemeHeight + kThemeSpace)});
  list.moveNode = &themeContent;
  logic.themeScrollList = &list;
  logic.themeSelItemPrefab = BuildThemeItem;

  Node& preview = body.AddUiChild("preview");
  preview.Add<engine::LayoutElement>().ignoreLayout = true;
  // The stage is laid out at 1080 by 1920 and then shrunk as a whole. At 0.62 it covers about 670
  // by 1190, which fits inside the 980 by 1500 window without changing the stage's own layout.
  preview.Place({0.5f, 0.5f}, {0, 0}, {1080, 1920});
  preview.SetLocalScale(0.62f);
  preview.Add<engine::RectMask>();
  logic.previewParent = &preview;
}

void BuildThemeFinishDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<ThemeFinishDialog>(root, {.title = "tx0621", .size = {880, 0}}, false);
  kit::Icon(body, "party_popper", 200);
  logic.nameText = &kit::Caption(body, "", {780, 70}, 50, kit::kInk);
  // The spacer holds 760 by 130 in the column even while the text is empty, so filling it in later
  // does not shift the prizes below.
  logic.stroyText = &kit::Text(kit::Spacer(body, {760, 130}), "",
                               {.size = 40, .bold = false, .color = kit::kInkSoft, .wrap = true, .box = {760, 130}});
  Node& row = kit::Row(body, 24);
  for (int i = 0; i < 3; ++i) logic.prizeList.emplace_back(&TolSlot(row, 170));
  Node& hint = kit::Spacer(body, {700, 80});
  kit::Title(hint, "tx0622", 44, kit::ColorsOf(kit::Tone::Blue).lip);
  // Points at the spacer around the title, so hiding or animating it takes the complete hint
  // along.
  logic.continueText = &hint;
  // A tap anywhere on the dialog goes on.
  auto& tap = kit::Button(root, "ok", {.label = "", .size = {10, 10}, .pop = false});
  tap.Host().Stretch();
  // The button's own face is hidden and a transparent shape takes its place, so the stretched
  // button can still be pressed anywhere without being seen.
  if (Node* face = tap.Host().FindDeep("face")) face->SetActive(false);
  tap.Host().Add<engine::Shape>(engine::ShapeStyle::Flat({0, 0, 0, 0}));
  tap.OnClickEvent.AddListener(kit::Bind(logic, &ThemeFinishDialog::OnBgClick));
}

void BuildThemeStarLackDialog(Node& root) {
  auto [dialog, logic, body] = DialogWindow<ThemeStarLackDialog>(root, {.title = "tx0623", .size = {820, 0}});
  // The negative gap makes neighbouring stars overlap, with the larger one in the middle.
  Node& stars = kit::Row(body, -40);
  for (float s : {130.0f, 170.0f, 130.0f}) kit::Icon(stars, "star", s);
  kit::Text(kit::Spacer(body, {720, 150}), "tx0624",
            {.size = 42, .bold = false, .color = kit::kInkSoft, .wrap = true, .box = {720, 150}});
  kit::Button(body, "ok",
              {.label = "tx0625", .size = {460, 150}, .onClick = kit::Bind(logic, &ThemeStarLackDialog::OnOkClick)});
}

}  // namespace larder
