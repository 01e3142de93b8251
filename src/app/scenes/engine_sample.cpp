/*
 * Draws a level-start window out of kit pieces on a canvas of its own, with three booster tiles,
 * two buttons and a line in several scripts. The labels and counts are fixed, and the close button
 * is the one control given a handler here.
 */
#include "app/scenes/engine_sample.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder {
namespace {

using engine::Node;

// The count and caption pointers must not be null, as their first character decides the layout.
// With a caption such as "Lv 30" the button gets no icon of its own; a 100-unit icon is added to
// the shell instead and raised by 22, leaving room for the text below.
void BoosterTile(Node& tray, const char* name, kit::Tone tone, const char* icon, const char* count,
                 const char* caption) {
  UIButton& tile = kit::Button(tray, name, {.tone = tone, .size = {196, 196}, .icon = caption[0] ? "" : icon});
  Node* shell = tile.Host().Find(UIButton::kShellName);
  if (caption[0]) {
    Node& i = kit::Icon(*shell, icon, 100);
    i.SetAnchoredPosition({0, 22});
    Node& c = shell->AddUiChild("caption");
    c.Place({0.5f, 0}, {0, 20}, {176, 56});
    kit::Text(c, caption, {.size = 40, .color = kit::kInk});
  }
  if (count[0]) kit::Badge(tile.Host(), count);
}

}  // namespace

void BuildEngineSample(Node& root) {
  root.AddChild("Sound").Add<SoundTools>();
  root.Find("Sound")->Add<SoundMgr>();
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<engine::Canvas>();
  kit::Room(canvas, 0.33f);
  kit::Dim(canvas);

  // The close handler runs later, so it checks that the root still exists before asking its world
  // to quit.
  engine::Ref<Node> rootRef(&root);
  Node& body = kit::Window(canvas, {.title = "Level 24", .size = {880, 1060}, .onClose = [rootRef] {
                                      // The sample's close button closes the program.
                                      if (rootRef) rootRef->GetWorld().RequestQuit();
                                    }});
  Node& subtitle = kit::Spacer(body, {680, 70});
  kit::Text(subtitle, "Select boosters", {.size = 54, .color = kit::kInkSoft});
  Node& tray = kit::Tray(body, {720, 240});
  BoosterTile(tray, "tol_03", kit::Tone::Green, "hammer", "2", "");
  BoosterTile(tray, "tol_04", kit::Tone::Orange, "alarm_clock", "5", "");
  BoosterTile(tray, "tol_05", kit::Tone::Grey, "lock", "", "Lv 30");
  kit::Button(body, "ok", {.label = "Play", .size = {590, 170}});
  kit::VideoButton(body, "video", {.label = "Free gift"});
  Node& cjk = kit::Spacer(body, {740, 64});
  kit::Text(cjk, "关卡 · 關卡 · レベル · 레벨", {.size = 46, .bold = false, .color = kit::kInk});
}

}  // namespace larder
