// The settings dialog's looks.
#include "engine/canvas/image.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/settings/avatar_set.h"
#include "ui/settings/setting_dialog.h"
#include "ui/settings/ui_use_name_slot.h"
#include "ui/text/ui_text_base.h"
#include "ui/widgets/ui_switch.h"

namespace larder {

// Builds the profile line, the three switches, the language button and the policy links from top
// to bottom, and hands the switches and links to the dialog logic. Both links are built regardless
// of their addresses; OnInitUI hides those that have none.
void BuildSettingDialog(engine::Node& root) {
  auto [dialog, logic, body] = DialogWindow<SettingDialog>(root, {.title = "tx0300", .size = {900, 0}});

  // The player's line: avatar, name and the way to change them.
  engine::Node& profile = kit::Panel(body, "profile_line", {800, 180}, kit::kWhite.WithAlpha(0.7f), 40);
  // This slot gets a text label but no input field, so it only displays: Save on it would see an
  // empty name and return false.
  auto& slot = profile.Add<UIUseNameSlot>();
  slot.avatars = AvatarSprites();
  engine::Node& avatar = kit::Avatar(profile, AvatarSprites().front(), 140);
  // Both anchors on the left edge at mid-height pin the avatar there, with the offset measured
  // inwards from that edge.
  avatar.SetAnchors({0, 0.5f}, {0, 0.5f});
  avatar.SetAnchoredPosition({100, 0});
  slot.iconImage = avatar.Find("icon")->Get<engine::Image>();
  engine::Node& name = profile.AddUiChild("name");
  // The side insets leave room for the neighbours. With centred pivots the avatar covers 100 - 70
  // = 30 to 170 from the left, so 190 leaves a gap of 20; the button covers 30 to 150 from the
  // right, so 170 leaves 20 as well.
  name.Stretch(190, 20, 170, 20);
  UITexts& nameText = kit::Text(
      name, "", {.size = 54, .color = kit::kInk, .align = engine::TextHAlign::Left, .ellipsis = true, .literal = true});
  slot.text = &nameText;
  // The button is bound to the slot, not to the dialog logic: the slot knows how to open the name
  // dialog.
  UIButton& edit =
      kit::IconButton(profile, "profile", "pencil", kit::Tone::Blue, 120, kit::Bind(slot, &UIUseNameSlot::Show0301));
  edit.Host().SetAnchors({1, 0.5f}, {1, 0.5f});
  edit.Host().SetAnchoredPosition({-90, 0});

  logic.musicSwitch = &kit::SwitchRow(body, "music", "musical_note", "tx0301", 800);
  logic.soundSwitch = &kit::SwitchRow(body, "sound", "speaker", "tx0302", 800);
  logic.shockSwitch = &kit::SwitchRow(body, "vibration", "vibration_mode", "tx0303", 800);
  kit::Button(body, "language",
              {.label = "tx0304",
               .tone = kit::Tone::Blue,
               .size = {620, 150},
               .icon = "globe",
               .onClick = kit::Bind(logic, &SettingDialog::ShowLanguage)});
  engine::Node& links = kit::Row(body, 24);
  // The dialog keeps the link's node rather than the button, because it switches the whole node on
  // or off.
  logic.privacyLink =
      &kit::LinkButton(links, "privacy", "tx0305", kit::Bind(logic, &SettingDialog::ShowPrivacy), {380, 100}).Host();
  logic.termsLink =
      &kit::LinkButton(links, "terms", "tx0306", kit::Bind(logic, &SettingDialog::ShowService), {380, 100}).Host();
}

}  // namespace larder
