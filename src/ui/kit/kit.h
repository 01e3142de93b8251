// The kit: every piece of the game's screens, so that a view reads like the screen it makes and owns no colour,
// size or font of its own. Each function builds nodes under `parent` and returns the piece's node (or its
// button). Buttons carry a UIButton with the press, pop-in and idle animations; texts are labels that shrink
// to fit.
//
//   Node& body = kit::Window(root, {.title = "Level 24", .onClose = kit::Bind(dialog, &LvStartDialog::Close)});
//   kit::Button(body, "ok", {.label = "Play", .onClick = kit::Bind(dialog, &LvStartDialog::OnPlay)});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/label.h"
#include "engine/gfx/shape_style.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "ui/kit/palette.h"
#include "ui/widgets/ui_button.h"

namespace larder::kit {

using engine::Node;

// A callback to a component's method that does nothing once the component is gone.
template <class T>
std::function<void()> Bind(T& target, void (T::*method)()) {
  engine::Ref<T> ref(&target);
  return [ref, method] {
    if (T* t = ref.Get()) (t->*method)();
  };
}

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
};
engine::Label& Text(Node& parent, const std::string& text, const TextOptions& options = {});
// White, outlined, bold: titles and text on coloured buttons.
engine::Label& Title(Node& parent, const std::string& text, float size, Color outline, glm::vec2 box = {0, 0});

// Buttons

struct ButtonOptions {
  std::string label;
  Tone tone = Tone::Green;
  glm::vec2 size{520, 160};
  std::string icon;  // drawn left of the label, or alone when there is no label
  std::function<void()> onClick;
};
UIButton& Button(Node& parent, const std::string& name, const ButtonOptions& options);
// Orange, with a coin and the price.
UIButton& PriceButton(Node& parent, const std::string& name, int price, std::function<void()> onClick,
                      glm::vec2 size = {420, 140});
struct VideoOptions {
  std::string label;
  std::string placement;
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

// Containers

struct WindowOptions {
  std::string title;
  glm::vec2 size{880, 1000};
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
// A fixed-size empty slot in a layout.
Node& Spacer(Node& parent, glm::vec2 size);
// Fills the parent with the dim colour that sits behind dialogs.
Node& Dim(Node& parent);
// The pantry behind the game's own screens: striped wallpaper over a wooden floor (`floor` of the height).
Node& Backdrop(Node& parent, float floor = 0.33f);

// Small pieces

Node& Icon(Node& parent, const std::string& sprite, Size size);
Node& Icon(Node& parent, const std::string& sprite, float size);
// A red count bubble at the parent's top-right corner.
Node& Badge(Node& parent, const std::string& text, Tone tone = Tone::Red);
struct PillOptions {
  std::string icon;
  std::string text;
  float width = 250;
  std::function<void()> onPlus;  // a green plus at the right end, named `name` + "_plus"
};
// A resource counter: icon, amount, and an optional plus.
Node& Pill(Node& parent, const std::string& name, const PillOptions& options);
struct BarOptions {
  glm::vec2 size{600, 56};
  Tone tone = Tone::Green;
  float value = 0;
  std::string text;
};
// A progress bar; its fill is the child "fill" (an image filled horizontally), its label the child "text".
Node& Bar(Node& parent, const std::string& name, const BarOptions& options);
void SetBar(Node& bar, float value, const std::string& text = {});
struct ToggleOptions {
  bool on = true;
  std::function<void(bool)> onChange;
};
// A switch; its state is shown by the knob's side and colour.
UIButton& Toggle(Node& parent, const std::string& name, const ToggleOptions& options);
void SetToggle(Node& toggle, bool on);
// A row of tabs; the chosen one is raised and shows its label. Returns the row; tab i is named names[i].
Node& Tabs(Node& parent, const std::vector<std::string>& names, const std::vector<std::string>& labels,
           const std::vector<std::string>& icons, std::function<void(int)> onSelect, int selected = 0);
void SelectTab(Node& tabs, int index);
// A tile with a reward's icon and amount ("x5", "30m").
Node& RewardCell(Node& parent, const std::string& sprite, const std::string& amount, float size = 170);
struct RankRowOptions {
  int rank = 1;
  std::string avatar;
  std::string name;
  std::string score;
  bool mine = false;
};
// One line of a ranking: place, avatar, name and score; the player's own line stands out.
Node& RankRow(Node& parent, const RankRowOptions& options, float width = 760);
// A clock pill (an alarm clock and the time left), whose label is the child "text".
Node& Countdown(Node& parent, const std::string& text, Tone tone = Tone::Blue, float width = 220);

// The shapes of the look, for pieces that draw something the functions above do not.
engine::ShapeStyle Chunky(Tone tone, float radius, float lip);

}  // namespace larder::kit
