/*
 * Puts one instance of many kit widgets on a single canvas, filled with literal sample values
 * instead of records or config. The root gets a sound node and a canvas; the canvas holds a pill
 * row at the top, a centre column of smaller rows and a tab bar at the bottom. The handlers passed
 * in are empty, so a press runs no scene logic.
 */
#include "app/scenes/kit_sample.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/shape.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder {

using engine::Node;

void BuildKitSample(Node& root) {
  Node& sound = root.AddChild("Sound");
  sound.Add<SoundTools>();
  sound.Add<SoundMgr>();
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<engine::Canvas>();
  kit::Room(canvas, 0);

  Node& top = kit::Row(canvas, 20);
  // Both anchors sit at the middle of the top edge, so the row hangs from the top at any screen
  // height; the negative y then moves it down into view.
  top.SetAnchors({0.5f, 1}, {0.5f, 1});
  top.SetAnchoredPosition({0, -70});
  kit::Pill(top, "lives", {.icon = "heart", .text = "5", .width = 230, .onPlus = [] {}});
  kit::Pill(top, "coins", {.icon = "coin", .text = "1,450", .width = 300, .onPlus = [] {}});
  kit::Pill(top, "stars", {.icon = "star", .text = "42", .width = 220});

  Node& column = kit::Column(canvas, 34);
  // The fill and the caption are separate arguments: 0.62 is 62 / 100 worked out by hand, so
  // change both together.
  kit::Bar(column, "progress", {.size = {640, 60}, .value = 0.62f, .text = "62 / 100"});
  Node& clocks = kit::Row(column, 24);
  kit::Countdown(clocks, "1D 4H", kit::Tone::Purple);
  kit::Countdown(clocks, "42:10", kit::Tone::Blue);
  kit::Countdown(clocks, "8H", kit::Tone::Orange);
  Node& rewards = kit::Row(column, 24);
  kit::RewardCell(rewards, "coin", "x500");
  kit::RewardCell(rewards, "hammer", "x2");
  kit::RewardCell(rewards, "heart", "30m");
  Node& ranks = kit::Column(column, 14);
  kit::RankRow(ranks, {.rank = 1, .avatar = "fox", .name = "Maple", .score = "1,204"});
  kit::RankRow(ranks, {.rank = 2, .avatar = "cat", .name = "Juniper", .score = "998"});
  kit::RankRow(ranks, {.rank = 7, .avatar = "pig", .name = "You", .score = "640", .mine = true});
  Node& switches = kit::Row(column, 40);
  kit::Toggle(switches, "music", true);
  kit::Toggle(switches, "sound", false);
  kit::IconButton(switches, "pause", "pause", kit::Tone::Blue, 120, [] {});
  Node& buttons = kit::Row(column, 24);
  kit::PriceButton(buttons, "buy", 900, [] {});
  kit::Button(buttons, "red", {.label = "Quit", .tone = kit::Tone::Red, .size = {260, 140}});

  Node& tabsHolder = canvas.AddUiChild("nav");
  tabsHolder.SetAnchors({0, 0}, {1, 0});
  // With the pivot on the bottom edge, the 190 units of height grow upwards from the screen's
  // lower border.
  tabsHolder.SetPivot({0.5f, 0});
  tabsHolder.SetSizeDelta({0, 190});
  tabsHolder.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::ColorsOf(kit::Tone::Blue).lip));
  // The three lists run in parallel, id, caption and icon: the third tab is "theme", "Theme" and
  // "palette". A new tab needs an entry in each.
  Node& tabs = kit::Tabs(
      tabsHolder, {"shop", "home", "theme"}, {"Shop", "Home", "Theme"}, {"cart", "house", "palette"}, [](int) {}, 1);
  tabs.Stretch(0, 0, 0, 0);
}

}  // namespace larder
