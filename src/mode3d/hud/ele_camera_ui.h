// The targets' previews: each kind the round asks for, shown as the element itself, turning slowly on a cream
// disc in the HUD's top band, in front of the camera. EleCameraItem is one preview; EleCameraUI makes one per
// target at the HUD's target points and hides it once its target is met. The previews are copies of the heap's
// objects without a body, a collider that answers or a place on the board, so no tap reaches them.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "mode3d/board/ele_logic.h"
#include "mode3d/round_table.h"

namespace mode3d {

class EleCameraItem final : public engine::Component {
 public:
  static constexpr float kTurnDegreesPerSecond = 45;

  engine::Ref<engine::Node> parent;
  std::string eleid;
  ElementRow eleJson;

  // Makes the preview of `paramid` under `parent`; false, making nothing, when the id names no element row or
  // its row no look.
  bool SetUpData(const std::string& paramid, const RoundTable& table, HeapEntry::Kind kind = HeapEntry::Kind::Element);
  engine::Node* Preview() const { return preview_.Get(); }

 protected:
  void OnUpdate() override;

 private:
  engine::Ref<engine::Node> preview_;
  float angle_ = 0;
};

class EleCameraUI final : public engine::Component {
 public:
  // How far in front of the camera the previews stand, and how wide they look there in design units.
  static constexpr float kDepth = 10;
  static constexpr float kWidth = 128;

  struct Target {
    std::string id;
    HeapEntry::Kind kind = HeapEntry::Kind::Element;
    glm::vec2 canvasPoint{0};
  };

  engine::Ref<engine::Camera> camera;
  std::vector<engine::Ref<EleCameraItem>> eleCameraItemList;

  // One preview per target, in order.
  void Build(const std::vector<Target>& targets, const RoundTable& table);
  // A target met goes out of sight; one taken back comes again.
  void ShowTarget(const std::string& id, bool shown);
};

}  // namespace mode3d
