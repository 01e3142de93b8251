// Tells the player when progress cannot be saved (a full disk) and again when saving works again: one notice
// for each change, over the scene that is open, in the manner of the tips but held long enough to be read. The
// saves themselves are retried by the record manager; this only speaks. A persistent manager.
#pragma once

#include <string_view>

#include "engine/component.h"

namespace larder {

class SaveNotice final : public engine::Component {
 public:
  static constexpr std::string_view kCannotSave = "tx2880";
  static constexpr std::string_view kSavingAgain = "tx2881";
  static constexpr float kHoldSeconds = 4;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  // The notice waiting for a scene to show it in (none while a scene changes).
  std::string_view pending_;
  int listener_ = 0;
};

}  // namespace larder
