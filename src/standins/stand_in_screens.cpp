#include "standins/stand_in_screens.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/label.h"
#include "engine/canvas/shape.h"
#include "engine/routine.h"
#include "ui/kit/kit.h"

namespace larder {
namespace {

// The animator sweep has to follow Instantiate, because the animators exist only once `build` has
// filled the node.
engine::Node& ScreenCanvas(engine::World& world, const std::string& name, int sortOrder,
                           const std::function<void(engine::Node&)>& build) {
  engine::Node& root = world.Instantiate(
      world.PersistentRoot(),
      [&](engine::Node& made) {
        made.Add<engine::Canvas>().sortOrder = sortOrder;
        build(made);
      },
      name);
  // The cards run while the game clock stands still: their buttons animate in real time.
  for (auto* animator : root.GetAllInChildren<engine::Animator>(true)) animator->SetUnscaledTime(true);
  return root;
}

}  // namespace

engine::Node& BuildPurchaseSheet(engine::World& world, const SheetContent& content) {
  return ScreenCanvas(world, "LocalStoreSheet", kStandInSortOrder, [&](engine::Node& root) {
    kit::Dim(root);
    engine::Node& body = kit::Window(root, {.title = "Test purchase", .onClose = content.onClose});
    kit::Icon(body, "cart", kit::Size::Large);
    kit::Text(body, content.product, {.size = 52, .box = {700, 70}});
    kit::Text(body, content.price, {.size = 64, .box = {700, 80}});
    kit::Text(body, "No money is charged: this is a local test store.",
              {.size = 36, .bold = false, .color = kit::kInkSoft, .wrap = true, .box = {700, 100}});
    kit::Button(body, "ok", {.label = "Buy", .tone = kit::Tone::Green, .size = {480, 150}, .onClick = content.onOk});
    // The guard is added to the root after the window and stretched over it. Its shape has alpha
    // 0, so nothing is visible, yet as a raycast target it takes the taps meant for "ok" and
    // "close".
    engine::Node& guard = root.AddUiChild("tap_guard");
    guard.Stretch();
    guard.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::Color{0, 0, 0, 0})).raycastTarget = true;
    guard.Add<TapGuard>();
  });
}

void TapGuard::OnStart() {
  Run([](engine::Ref<TapGuard> self) -> engine::Routine {
    co_await engine::RealSeconds(self->seconds);
    // Switching the node off takes its raycast target away, which is what lets taps through. The
    // sheet may have been destroyed during the wait, hence the test of `self`.
    if (self) self->Host().SetActive(false);
  }(this));
}

void AdCountdown::OnStart() {
  Run([](engine::Ref<AdCountdown> self) -> engine::Routine {
    // The cast drops the fraction: 3.7 ticks 3, 2, 1 and finishes after three seconds, while 0.5
    // skips the loop and calls onDone at once.
    for (int left = static_cast<int>(self->seconds); left > 0; --left) {
      if (self->onTick) self->onTick(left);
      co_await engine::RealSeconds(1);
      // A card destroyed in mid-count ends here, without calling onDone.
      if (!self) co_return;
    }
    if (self->onDone) self->onDone();
  }(this));
}

engine::Node& BuildAdCard(engine::World& world, const CardContent& content) {
  return ScreenCanvas(world, "LocalAdCard", kStandInSortOrder, [&](engine::Node& root) {
    engine::Node& back = root.AddUiChild("backdrop");
    back.Add<engine::Shape>(engine::ShapeStyle::Gradient(kit::Color::Rgb(0x2B1B3D), kit::Color::Rgb(0x120A1C)));
    engine::Node& column = kit::Column(root, 60);
    kit::Icon(column, "clapper_board", kit::Size::Hero);
    kit::Title(column, content.title, 72, kit::ColorsOf(kit::Tone::Purple).lip, {900, 110});
    kit::Text(column, "A local stand-in: no real advert is shown.",
              {.size = 36, .bold = false, .color = kit::kWhite, .box = {900, 60}});
    // With 0 seconds no AdCountdown is added, so `content.onDone` is dropped and the close button
    // is the card's one way to report back.
    if (content.seconds > 0) {
      engine::Node& clock =
          kit::Countdown(column, fmt::format("{}", static_cast<int>(content.seconds)), kit::Tone::Purple, 240);
      auto& countdown = root.Add<AdCountdown>();
      countdown.seconds = content.seconds;
      countdown.onDone = content.onDone;
      engine::Ref<engine::Node> text = clock.Find("text");
      // The tick holds a Ref to the text node rather than a pointer, so a tick after that node is
      // gone does nothing.
      countdown.onTick = [text](int left) {
        if (auto* label = text ? text->Get<engine::Label>() : nullptr) label->SetText(fmt::format("{}", left));
      };
    }
    kit::Button(column, "close",
                {.label = content.closeLabel, .tone = kit::Tone::Red, .size = {420, 140}, .onClick = content.onClose});
  });
}

engine::Node& BuildBannerStrip(engine::World& world, float height) {
  // One below the cards, 29999, so that a sheet or an ad card covers the banner.
  return ScreenCanvas(world, "LocalBanner", kStandInSortOrder - 1, [&](engine::Node& root) {
    engine::Node& strip = root.AddUiChild("banner");
    // Anchored to both bottom corners with a width delta of 0, the strip is as wide as the screen.
    // The pivot on its lower edge makes `height` extend upwards.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, height});
    strip.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::Color{0, 0, 0, 1}));
    kit::Text(strip, "Advertisement", {.size = 36, .bold = false, .color = kit::kWhite, .box = {600, 60}});
  });
}

}  // namespace larder
