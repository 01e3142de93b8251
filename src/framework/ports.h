// What the framework needs of later folders, as small interfaces that those folders implement and app/ connects:
// the loading screens' bar and label (widgets of the UI kit), the banner advert, the debug overlay, and from app/
// the sizes of the game's sprite files. An unconnected port behaves as an absent manager: the call is skipped.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/ref.h"
#include "framework/core/world_slot.h"

namespace larder {

// A progress bar: shows a value in 0..1.
class ProgressBarPort {
 public:
  virtual ~ProgressBarPort() = default;
  virtual void SetValue(float value) = 0;
};

// A label that shows a text.
class LabelPort {
 public:
  virtual ~LabelPort() = default;
  virtual void SetText(std::string text) = 0;
};

// The banner advert.
class BannerPort {
 public:
  virtual ~BannerPort() = default;
  virtual void HideBanner() = 0;
  // Design units the banner covers at the bottom of the screen now: 0 while none shows.
  virtual float CoveredHeight() const = 0;
};

// The developer overlay: the render scale in use, a note line, the difficulty step, the main line (the level's
// seed), and its text lines, which the home clears on each visit.
class DebugOverlayPort {
 public:
  virtual ~DebugOverlayPort() = default;
  virtual void SetResolution(float scale) = 0;
  virtual void ShowNote(const std::string& /*note*/) {}
  virtual void SetText(const std::string& /*str*/) {}
  virtual void UpdateDA() {}
  virtual void ClearText() {}
};

// A scene component seen through an interface (one of the ports above, or a receiver of callbacks); empty when
// unset or once the component is destroyed.
template <class Port>
class WidgetPort {
 public:
  WidgetPort() = default;
  template <class Widget>
    requires std::derived_from<Widget, engine::Component> && std::derived_from<Widget, Port>
  WidgetPort(Widget& widget) : widget_(&widget), port_(&widget) {}  // NOLINT(google-explicit-constructor)

  Port* Get() const { return widget_ ? port_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  engine::Ref<engine::Component> widget_;
  Port* port_ = nullptr;
};

// The process-wide managers of later folders, each answered by a function that returns the live one or null.
struct FrameworkPorts {
  std::function<BannerPort*()> banner;
  std::function<DebugOverlayPort*()> debugOverlay;
  // The pixel size of one of the game's sprites by name, learnt without drawing; nullopt when there is none.
  std::function<std::optional<glm::ivec2>(std::string_view)> spriteSize;

  static FrameworkPorts& Of(engine::World& world) { return WorldSlot<FrameworkPorts>::Of(world); }
  BannerPort* Banner() const { return banner ? banner() : nullptr; }
  DebugOverlayPort* DebugOverlay() const { return debugOverlay ? debugOverlay() : nullptr; }
  std::optional<glm::ivec2> SpriteSize(std::string_view name) const {
    return spriteSize ? spriteSize(name) : std::nullopt;
  }
};

}  // namespace larder
