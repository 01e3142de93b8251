// A node of the scene tree: a name, an active flag, a 3D transform (y up), an optional UI rectangle with anchors,
// children and components. The World owns every node; code keeps Ref<Node> across frames, never raw pointers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/rect.h"
#include "engine/ref.h"

namespace engine {

class Component;
class World;

// The UI rectangle of a node, placed relative to its parent's rectangle: anchors are fractions of the parent,
// the pivot is a fraction of this rectangle.
struct RectTransform {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0, 0};
  glm::vec2 sizeDelta{100, 100};
};

class Node final : public Object {
 public:
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Names from the root down joined by "/".
  std::string Path() const;
  World& GetWorld() const { return *world_; }

  // Hierarchy.
  Node* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string name);
  // Ui variant: the child gets a rectangle stretched to fill this one.
  Node& AddUiChild(std::string name);
  // A descendant by relative path "a/b/c"; null when absent.
  Node* Find(std::string_view path) const;
  // The first descendant (depth first) with this name.
  Node* FindDeep(std::string_view name) const;
  // Moves this node under another, keeping its world placement unless told otherwise.
  void SetParent(Node* parent, bool keepWorld = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const Node& ancestor) const;

  // Activity.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Layers for drawing and ray casts (0..31).
  int Layer() const { return layer_; }
  void SetLayer(int layer, bool recursive = false);

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T* GetInParents() const;  // this node first, then its ancestors
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;  // this node first, then descendants depth first
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Transform.
  glm::vec3 LocalPosition() const;
  void SetLocalPosition(glm::vec3 p);
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(glm::quat q);
  void SetLocalEuler(glm::vec3 degrees);
  glm::vec3 LocalEuler() const;
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 s);
  void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }
  glm::mat4 LocalMatrix() const;
  const glm::mat4& WorldMatrix() const;
  glm::vec3 WorldPosition() const;
  void SetWorldPosition(glm::vec3 p);
  glm::vec3 WorldScale() const;
  glm::vec3 TransformPoint(glm::vec3 local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1)); }
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;

  // UI rectangle. Nodes made with AddUiChild have one; others can get one with EnableRect.
  bool HasRect() const { return rect_ != nullptr; }
  void EnableRect();
  const RectTransform& GetRectTransform() const;
  void SetAnchors(glm::vec2 min, glm::vec2 max);
  void SetPivot(glm::vec2 pivot);
  void SetAnchoredPosition(glm::vec2 p);
  void SetSizeDelta(glm::vec2 s);
  glm::vec2 AnchoredPosition() const { return GetRectTransform().anchoredPosition; }
  glm::vec2 SizeDelta() const { return GetRectTransform().sizeDelta; }
  // Stretch to fill the parent with the given insets (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Fixed size, anchored at one point of the parent (anchor and pivot both at `anchor`).
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  // The rectangle in this node's own space (pivot at the origin).
  Rect LocalRect() const;
  glm::vec2 Size() const;
  // The rectangle's four corners in world space: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec3, 4> WorldCorners() const;
  // Sets the size so that it holds, whatever the anchors.
  void SetSize(glm::vec2 size);

  // Bumped on every change of any transform, so cached world matrices know when to recompute.
  static uint64_t TransformEpoch() { return epoch_; }

 private:
  friend class World;
  friend class Component;
  Node(World& world, std::string name, Node* parent);
  // `tracked`: the type the world lists the component under (its TrackedAs), if any.
  void AttachComponent(std::unique_ptr<Component> component, const std::type_info* tracked);
  void UpdateActiveInHierarchy(bool parentActive);
  static void Touch() { ++epoch_; }

  World* world_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  int layer_ = 0;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
  std::unique_ptr<RectTransform> rect_;
  mutable glm::mat4 worldMatrix_{1};
  mutable uint64_t worldEpoch_ = 0;
  static inline uint64_t epoch_ = 1;
};

}  // namespace engine

#include "engine/node_impl.h"
