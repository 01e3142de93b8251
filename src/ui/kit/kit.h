// The kit: every piece of the game's screens, so that a view reads like the screen it makes and owns no colour,
// size or font of its own. Each function builds nodes under `parent` and returns the piece's node (or its
// control). Buttons carry a UIButton with the press, pop-in and idle animations; texts are UITexts on labels
// that shrink to fit.
//
// Texts: a text that begins with an id ("tx" and four digits, as "tx0301" or "tx0301 5") is shown in the
// player's language and switches with it; any other text (numbers, names) is shown as given.
//
//   Node& body = kit::Window(root, {.title = "tx0300", .onClose = kit::Bind(dialog, &SettingDialog::CloseDialog)});
//   kit::Button(body, "ok", {.label = "tx0311", .onClick = kit::Bind(dialog, &LanguageDialog::OkClick)});
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/label.h"
#include "engine/gfx/shape_style.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "ui/buttons/ui_button.h"
#include "ui/kit/palette.h"

namespace engine {
class ScrollRect;
class TextInput;
}  // namespace engine

namespace larder {
class UITexts;
class UISwitch;
class UISingleChoice;
}  // namespace larder

namespace larder::kit {

using engine::Node;

// A callback to a component's method that does nothing once the component is gone.
template <class T, class U>
  requires std::derived_from<T, U>
std::function<void()> Bind(T& target, void (U::*method)()) {
  engine::Ref<T> ref(&target);
  return [ref, method] {
    if (T* t = ref.Get()) (t->*method)();
  };
}

// The kit's rule for which texts are translated.
bool IsTextId(std::string_view text);

// Text

struct TextOptions {
  float size = 48;
  bool bold = true;
  Color color = kInk;
  float outline = 0;  // width; 0 for none
  Color outlineColor = kInk;
  engine::TextHAlign align = engine::TextHAlign::Center;
  bool wrap = false;
  glm::vec2 box{0, 0};  // 0: fill the parent
  // A line that cannot fit even at the smallest size (a long player name) ends in dots rather than spilling.
  bool ellipsis = false;
  // Text the player typed (a name): shown letter for letter, neither translated nor read for tags.
  bool literal = false;
};
UITexts& Text(Node& parent, const std::string& text, const TextOptions& options = {});
// White, outlined, bold: titles and text on coloured buttons.
UITexts& Title(Node& parent, const std::string& text, float size, Color outline, glm::vec2 box = {0, 0});
// A line of text of a given size in the parent's layout.
UITexts& Caption(Node& parent, const std::string& text, glm::vec2 box, float size = 46, Color color = kInkSoft);

// Buttons

struct ButtonOptions {
  std::string label;
  Tone tone = Tone::Green;
  glm::vec2 size{520, 160};
  std::string icon;  // drawn left of the label, or alone when there is no label
  std::function<void()> onClick;
  // Inside a dialog, pops in when the dialog opens.
  bool pop = true;
};
UIButton& Button(Node& parent, const std::string& name, const ButtonOptions& options);
// Orange, with a coin and the price.
UIButton& PriceButton(Node& parent, const std::string& name, int price, std::function<void()> onClick,
                      glm::vec2 size = {420, 140});
struct VideoOptions {
  std::string label;
  std::string placement;  // the video's placement; the button stays grey while none can be shown
  std::function<void()> onClick;
  glm::vec2 size{440, 120};
};
// Purple, with a clapper board: plays a rewarded video.
UIButton& VideoButton(Node& parent, const std::string& name, const VideoOptions& options);
// The round red close button, named "close", placed at the parent's top-right corner.
UIButton& CloseButton(Node& parent, std::function<void()> onClick);
// A square button that is only an icon (pause, settings, boosters).
UIButton& IconButton(Node& parent, const std::string& name, const std::string& sprite, Tone tone, float size,
                     std::function<void()> onClick);
// An activity's icon on the home screen: a round button (named `name`) with the activity's picture, and a clock
// pill at its foot for the time left (its label is the pill's child "text"; the pill is hidden with it).
struct ActivityIconParts {
  UIButton* button;
  Node* pill;
  UITexts* time;
};
ActivityIconParts ActivityIcon(Node& parent, const std::string& name, const std::string& sprite,
                               std::function<void()> onClick, float size = 140);
// A quiet text button for secondary links (policies).
UIButton& LinkButton(Node& parent, const std::string& name, const std::string& label, std::function<void()> onClick,
                     glm::vec2 size = {360, 96});

// Containers

struct WindowOptions {
  std::string title;
  glm::vec2 size{880, 0};         // a height of 0 fits the window to its body
  std::function<void()> onClose;  // none: no close button
  Tone frame = Tone::Blue;
};
// A dialog window: coloured frame with the title, and a cream body laid out top to bottom, which it returns.
Node& Window(Node& parent, const WindowOptions& options);
// A cream (or other) rounded panel of a size.
Node& Panel(Node& parent, const std::string& name, glm::vec2 size, Color color = kCream, float radius = 36);
// The sunken area that holds tiles.
Node& Tray(Node& parent, glm::vec2 size);
// Children side by side (or stacked), centred, with spacing; the node sizes itself to them.
Node& Row(Node& parent, float spacing = 24);
Node& Column(Node& parent, float spacing = 24);
// Children in rows of `columns` cells of one size.
Node& Grid(Node& parent, int columns, glm::vec2 cell, glm::vec2 spacing = {24, 24});
// A list that scrolls up and down inside a clipped, sunken viewport of `size`. Returns the content, which
// stacks its children top to bottom, centred, and grows with them; the ScrollRect sits on the viewport.
Node& ScrollList(Node& parent, const std::string& name, glm::vec2 size, float spacing = 16);
// The pantry behind the home and loading screens: a striped wall over a wooden floor that takes the lower
// `floorShare` of the parent.
Node& Room(Node& parent, float floorShare = 0.32f);
// A vertical list that scrolls: the viewport (named `name`) clips and catches drags, its content (named "content")
// stacks the children top to bottom and grows with them. A zero size fills the parent; without a face the
// viewport is invisible.
struct ScrollListStyle {
  glm::vec2 size{0, 0};
  std::optional<Color> face;
  float radius = 24;
  float spacing = 24;
  float padding = 24;
  // Rows take the list's width; otherwise they keep their own and sit centred.
  bool stretchRows = false;
};
struct ScrollParts {
  engine::ScrollRect& scroll;
  Node& content;
};
ScrollParts ScrollList(Node& parent, const std::string& name, const ScrollListStyle& style = {});
// A fixed-size empty slot in a layout.
Node& Spacer(Node& parent, glm::vec2 size);
// Fills the parent with the dim colour that sits behind dialogs (`dark`: the deeper one of chest dialogs).
Node& Dim(Node& parent, bool dark = false);

// Small pieces

Node& Icon(Node& parent, const std::string& sprite, Size size);
Node& Icon(Node& parent, const std::string& sprite, float size);
// A player's picture in a round frame; its picture is the child "icon".
Node& Avatar(Node& parent, const std::string& sprite, float size);
// A red count bubble at the parent's top-right corner.
Node& Badge(Node& parent, const std::string& text, Tone tone = Tone::Red);
struct PillOptions {
  std::string icon;
  std::string text;
  float width = 250;
  std::function<void()> onPlus;  // a green plus at the right end, named `name` + "_plus"
};
// A resource counter: icon, amount (the child "amount"), and an optional plus.
Node& Pill(Node& parent, const std::string& name, const PillOptions& options);
struct BarOptions {
  glm::vec2 size{600, 56};
  Tone tone = Tone::Green;
  float value = 0;
  std::string text;
};
// A progress bar (a UIProgressWidget): its fill is the child "fill" (a UIProgress), its label the child "text".
Node& Bar(Node& parent, const std::string& name, const BarOptions& options);
void SetBar(Node& bar, float value, const std::string& text = {});
// An on/off switch: a knob that slides, green when on.
UISwitch& Toggle(Node& parent, const std::string& name, bool on = true);
// A settings line: icon, label and a switch at the right.
UISwitch& SwitchRow(Node& parent, const std::string& name, const std::string& icon, const std::string& label,
                    float width = 720);
// A row of tabs; the chosen one is raised and shows its label (or every tab shows its label, where the icons
// alone would not say what the tabs hold). Returns the row; tab i is named names[i].
enum class TabLabels { Chosen, All };
Node& Tabs(Node& parent, const std::vector<std::string>& names, const std::vector<std::string>& labels,
           const std::vector<std::string>& icons, std::function<void(int)> onSelect, int selected = 0,
           TabLabels shown = TabLabels::Chosen);
void SelectTab(Node& tabs, int index);
// One option of a list: a label with a tick when chosen.
UISingleChoice& ChoiceRow(Node& parent, const std::string& name, const std::string& label, glm::vec2 size);
// One picture of a picker, ringed when chosen; its picture is the child "icon".
UISingleChoice& PictureChoice(Node& parent, const std::string& name, const std::string& sprite, float size);
// A one-line text field with a clear button (named `name` + "_clear").
engine::TextInput& InputField(Node& parent, const std::string& name, const std::string& placeholder,
                              glm::vec2 size = {640, 120});
// A tile with a reward's icon (the child "icon") and amount (the child "amount", prefixed "x"); a timed reward
// shows its duration in the child "time" over the amount.
Node& RewardCell(Node& parent, const std::string& sprite, const std::string& amount, float size = 170);
// A tile that a press moves and sounds: a button named `name` of `size`, whose content goes under its animation
// shell (the child UIButton::kShellName). Its hit area, the shell's transparent child "face", starts off: turn on
// the face's raycastTarget where a press on the tile does something.
UIButton& PressTile(Node& parent, const std::string& name, glm::vec2 size, std::function<void()> onClick);
// The bubble above `tile` (under it with `below`) that shows what a chest holds: a cream row (the child
// "bubble", which holds only the chest's cells) on its own canvas over the screen. It starts hidden; any tap (the
// control "box_close") puts it away again.
Node& ItemBox(Node& tile, bool below = false);
struct RankRowOptions {
  int rank = 1;
  std::string avatar;
  std::string name;
  std::string score;
  bool mine = false;
  std::string place;               // shown instead of the rank's number when set ("99+")
  std::string scoreIcon = "star";  // the mark beside the score
};
// One line of a ranking: place, avatar, name and score; the player's own line stands out. The name is a
// player's own text and is always shown as plain text, never as markup.
Node& RankRow(Node& parent, const RankRowOptions& options, float width = 760);
// A clock pill (an alarm clock and the time left) that counts down to a date (a UIDateTimeWidget); its label is
// the child "text".
Node& Countdown(Node& parent, const std::string& text, Tone tone = Tone::Blue, float width = 220);
// The floating message of the tip manager: a dark bubble with white text.
Node& TipBubble(Node& parent, const std::string& text);

// The pieces of the home scene's decorated rooms.
// A room's colours: the wall with its stripes, the floor, and whether it is outdoors (sky and grass).
struct RoomLook {
  Color wallTop, wallBottom, stripe;
  Color floorTop, floorBottom;
  bool outdoor = false;
};
Node& Room(Node& parent, float floorShare, const RoomLook& look);
// The looks of the decorated rooms by name: "kitchen", "bakery", "tearoom", "patio", "greenhouse", "garden",
// "living", "bedroom", "nook"; the kitchen's for any other.
RoomLook RoomLookOf(std::string_view name);
// A window onto a sunny sky with a tree.
Node& SkyWindow(Node& parent, const std::string& name, glm::vec2 size);
// An oval rug with a cream rim.
Node& Rug(Node& parent, const std::string& name, glm::vec2 size, Color color);
// What a piece of furniture stands on; `grade` 1 to 4 is plain to fine.
enum class BaseKind { Table, Shelf, Stand, Bed };
Node& FurnitureBase(Node& parent, BaseKind kind, glm::vec2 size, int grade);
// The base by name: "table", "shelf", "stand", "bed"; nullopt for any other.
std::optional<BaseKind> BaseKindOf(std::string_view name);
// A rug's colour by name: "red", "green", "blue", "purple"; nullopt for any other, which lays no rug.
std::optional<Color> RugColorOf(std::string_view name);
// The pale spot where something is still to be built, with a faint picture of it.
Node& BuildSpot(Node& parent, const std::string& sprite, glm::vec2 size);
// A speech bubble with a tail; its text is the child "text" (a UITexts).
Node& SpeechBubble(Node& parent, const std::string& name, glm::vec2 size);
// The bar under an upgrade button: its fill is the level reached (a Bar, set with SetBar), and over it a star
// with the price (the child "amount").
Node& CostTag(Node& parent, const std::string& name, glm::vec2 size);

// The shapes of the look, for pieces that draw something the functions above do not.
engine::ShapeStyle Chunky(Tone tone, float radius, float lip);

}  // namespace larder::kit
