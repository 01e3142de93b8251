// The board's registry: every element, prop and key on it, the counts collected per kind, the fixed points of
// the board, and the queries of the tools (the magnifier's pick, the rockets' targets, what the fan blows).
// It places a round's heap; the objects list themselves out of it as they leave. One per scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/camera.h"
#include "engine/component.h"
#include "engine/ref.h"
#include "mode3d/board/board_view.h"
#include "mode3d/rules/target_ui.h"

namespace mode3d {

class ClickObj;
class CollectQueue;
class EleObj;
class KeyObj;
class PropObj;

// What a round puts on the heap: one entry an object, in placing order.
struct HeapEntry {
  std::string id;
  enum class Kind { Element, Prop, Key } kind = Kind::Element;
  bool target = false;
};

// Builds the object of an id under the heap's parent; null when there is no such id.
using ObjectBuilder = std::function<ClickObj*(engine::Node& parent, const HeapEntry& entry)>;

// The fixed points of the board, set with the scene: where the start props play, where tapped props and keys
// fly to first, and the middle of the area where elements coming back from the row land.
class PosCtrl final : public engine::Component {
 public:
  glm::vec3 gameStartProp{0, 4, -1};
  glm::vec3 propFly{0, 3, -1};
  glm::vec3 eleRecoverFly{0, 3, 0};

  // A point within three units of eleRecoverFly across the heap.
  glm::vec3 GenEleRecoverPos() const;
};

class EleLogic final : public engine::Component {
 public:
  // Set with the scene.
  engine::Ref<engine::Node> eleObjListParent;
  std::vector<glm::vec3> posList;
  engine::Ref<PosCtrl> posCtrl;
  float addheight = 3;
  engine::Ref<CollectQueue> queue;
  engine::Ref<engine::Camera> camera;
  TargetUI tally;
  // Gives a node the look of an id (a flying rocket, a start prop), without body or collider.
  std::function<void(engine::Node& node, const std::string& id)> addLook;

  void SetView(engine::Component& owner, BoardView& view);
  BoardView* View() const { return viewOwner_ ? view_ : nullptr; }

  // Places the heap: entry k at spawn point k mod n, one unit higher for each pass over the points; each
  // object is then set up and listed by its kind (InitEleObj, InitPropObj, InitKeyObj).
  void Place(const std::vector<HeapEntry>& entries, const ObjectBuilder& build);

  void Collect(const std::string& kind, int count);
  void PopEle(const std::string& kind, int count);
  bool IsSuccess() const { return tally.AllMet(); }
  void RowChanged(bool lost);

  void RemoveEleObj(const EleObj& element);
  void RemovePropObj(const PropObj& prop);
  void RemoveKeyObj(const KeyObj& key);
  EleObj* ByHandle(int handle) const;

  const std::vector<engine::Ref<EleObj>>& Elements() const { return elements_; }
  const std::vector<engine::Ref<PropObj>>& Props() const { return props_; }
  const std::vector<engine::Ref<KeyObj>>& Keys() const { return keys_; }
  // Everything a tap could take now, elements first, then props, then keys.
  std::vector<ClickObj*> GetClickObjs() const;
  // Three heap elements of one kind that is not a target, picked at random; empty when there are not three.
  std::vector<EleObj*> GetRocketTarget() const;
  // The target kinds still to collect.
  std::vector<std::string> GetUnFinishEleId() const { return tally.Unfinished(); }
  // The magnifier's pick: three of one unfinished kind, those in the row first.
  std::vector<EleObj*> GetAutoCollect(bool forceRefresh);

 private:
  void InitEleObj(EleObj& element, const HeapEntry& entry);
  void InitPropObj(PropObj& prop, const HeapEntry& entry);
  void InitKeyObj(KeyObj& key, const HeapEntry& entry);

  engine::Ref<engine::Component> viewOwner_;
  BoardView* view_ = nullptr;
  std::vector<engine::Ref<EleObj>> elements_;
  std::vector<engine::Ref<EleObj>> targets_;
  std::vector<engine::Ref<EleObj>> normals_;
  std::vector<engine::Ref<PropObj>> props_;
  std::vector<engine::Ref<KeyObj>> keys_;
  std::vector<engine::Ref<EleObj>> autoCollect_;
  int nextHandle_ = 1;
};

}  // namespace mode3d
