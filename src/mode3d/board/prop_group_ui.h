// The four tools of a round and how many of each the player holds: the magnifier takes three of an unfinished
// target, the gloves put the last waiting element of the row back on the heap, the fan blows the heap about and
// the freeze holds the clock. A tool is spent only when it takes effect. The HUD's buttons call OnPropItemClick.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "data/config/key_words.h"
#include "engine/component.h"
#include "engine/ref.h"

namespace mode3d {

class EleLogic;
class CollectQueue;

// The screen's side of the tools: icons, effects, the clock. The round implements it.
class ToolEffects {
 public:
  virtual ~ToolEffects() = default;
  virtual void ShowToolIcon(const std::string& tool, bool shown) = 0;
  virtual void ToolCountChanged(const std::string& tool, int count) = 0;
  // Where the magnifier's pick flies to, in the world at the HUD's depth.
  virtual glm::vec3 MagnifierPoint() = 0;
  virtual void PlayToolEffect(const std::string& tool, std::function<void()> done) = 0;
  virtual void LockTime() = 0;
};

class PropGroupUI final : public engine::Component {
 public:
  engine::Ref<EleLogic> board;
  engine::Ref<CollectQueue> queue;

  void SetEffects(engine::Component& owner, ToolEffects& effects);
  void SetCount(std::string_view tool, int count);
  int Count(std::string_view tool) const;
  // The tool button's press: true when a tool was spent.
  bool OnPropItemClick(std::string_view tool);

  bool DoPropAnimate_Prop003();
  bool DoPropAnimate_Prop004();
  bool DoPropAnimate_Prop005();
  bool DoPropAnimate_Prop006();

 private:
  ToolEffects* Effects() const { return effectsOwner_ ? effects_ : nullptr; }
  void PlayEffect(std::string_view tool);

  std::map<std::string, int, std::less<>> counts_;
  engine::Ref<engine::Component> effectsOwner_;
  ToolEffects* effects_ = nullptr;
};

}  // namespace mode3d
