/*
 * Implements the scene tree and its transforms. Parents own their children, and transform changes
 * raise one counter shared by all nodes; WorldMatrix compares it with the value at its last
 * computation and recomputes through the parents when they differ. With a rectangle, a node's x
 * and y come from its anchors and its parent's rectangle rather than the stored position. Activity
 * is pushed instead: UpdateActiveInHierarchy stores the effective flag down the subtree, then
 * tells the world.
 */
#include "engine/node.h"

#include <ranges>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/world.h"

namespace engine {

Node::Node(World& world, std::string name, Node* parent) : world_(&world), name_(std::move(name)), parent_(parent) {
  activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
}

Node::~Node() = default;

// Stops before the node without a parent, so the root's name is left out and its own path is
// empty. A node b under a under the root gives "a/b", which Find on the root accepts.
std::string Node::Path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n && n->parent_; n = n->parent_) chain.push_back(n);
  std::string path;
  for (const Node* n : std::ranges::reverse_view(chain)) {
    if (!path.empty()) path += '/';
    path += n->name_;
  }
  return path;
}

Node& Node::AddChild(std::string name) {
  auto child = std::unique_ptr<Node>(new Node(*world_, std::move(name), this));
  Node& ref = *child;
  children_.push_back(std::move(child));
  Touch();
  return ref;
}

Node& Node::AddUiChild(std::string name) {
  Node& child = AddChild(std::move(name));
  child.EnableRect();
  child.Stretch();
  return child;
}

// Takes the first child that matches each part and never goes back to try a sibling of the same
// name. An empty path gives this node itself, and "a/" finds the same node as "a".
Node* Node::Find(std::string_view path) const {
  const Node* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& c : at->children_) {
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(at);
}

Node* Node::FindDeep(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Node* found = c->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == &ancestor) return true;
  }
  return false;
}

void Node::SetParent(Node* parent, bool keepWorld) {
  if (!parent || parent == parent_ || parent == this || parent->IsChildOf(*this)) return;
  // A copy, taken before the move, since WorldMatrix returns a reference to a cache that later
  // calls overwrite.
  const glm::mat4 oldWorld = WorldMatrix();
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
  if (it == siblings.end()) return;
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  Touch();
  if (keepWorld) {
    const glm::mat4 local = glm::inverse(parent->WorldMatrix()) * oldWorld;
    glm::vec3 scale, translation, skew;
    glm::vec4 perspective;
    glm::quat rotation;
    if (glm::decompose(local, scale, rotation, translation, skew, perspective)) {
      localRotation_ = rotation;
      localScale_ = scale;
      // Set last: it goes through the anchors when there is a rectangle, and its Touch also covers
      // the rotation and scale written above.
      SetLocalPosition(translation);
    }
  }
  UpdateActiveInHierarchy(parent->activeInHierarchy_);
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  const int from = SiblingIndex();
  // The index is the final position, after removal: moving A in A B C D to 2 gives B C A D.
  // SetAsLastSibling relies on the clamp, as it passes the child count.
  index = std::clamp(index, 0, static_cast<int>(s.size()) - 1);
  if (from == index) return;
  auto self = std::move(s[static_cast<size_t>(from)]);
  s.erase(s.begin() + from);
  s.insert(s.begin() + index, std::move(self));
  Touch();
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Touch();
  UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
  // Flags first, hooks after: a hook may reshape the tree, which must not happen under the walk.
  std::vector<Ref<Component>> changed;
  std::function<void(Node&, bool)> walk = [&](Node& n, bool above) {
    const bool now = above && n.activeSelf_;
    // An unchanged flag means nothing below changes either, so the walk skips that subtree.
    if (now == n.activeInHierarchy_) return;
    n.activeInHierarchy_ = now;
    for (const auto& c : n.components_) changed.emplace_back(c.get());
    for (const auto& child : n.children_) walk(*child, now);
  };
  walk(*this, parentActive);
  for (auto& c : changed) {
    // An earlier hook may have destroyed this component, so the reference is checked again.
    if (Component* comp = c.Get()) world_->OnActivityChanged(*comp);
  }
}

void Node::SetLayer(int layer, bool recursive) {
  layer_ = layer;
  if (recursive) {
    for (auto& c : children_) c->SetLayer(layer, true);
  }
}

void Node::AttachComponent(std::unique_ptr<Component> component, const std::type_info* tracked) {
  Component& c = *component;
  c.node_ = this;
  components_.push_back(std::move(component));
  if (tracked) world_->Track(*tracked, c);
  world_->Register(c);
}

// Transform.

namespace {
Rect ParentRectOf(const Node* parent) {
  if (parent && parent->HasRect()) return parent->LocalRect();
  return {};
}
}  // namespace

// The reference point lies between the anchors at the pivot's fraction. In a 200 by 100 parent
// with a centred pivot, both anchors at (1, 1) put it at (100, 50); an anchoredPosition of (-10,
// -10) then gives (90, 40).
glm::vec3 Node::LocalPosition() const {
  if (!rect_) return localPosition_;
  const Rect pr = ParentRectOf(parent_);
  const glm::vec2 psize{pr.w, pr.h};
  const glm::vec2 aMin = pr.Min() + rect_->anchorMin * psize;
  const glm::vec2 aMax = pr.Min() + rect_->anchorMax * psize;
  const glm::vec2 ref = aMin + (aMax - aMin) * rect_->pivot;
  return {ref + rect_->anchoredPosition, localPosition_.z};
}

void Node::SetLocalPosition(glm::vec3 p) {
  if (rect_) {
    const glm::vec3 now = LocalPosition();
    rect_->anchoredPosition += glm::vec2(p) - glm::vec2(now);
  }
  localPosition_ = p;
  Touch();
}

void Node::SetLocalRotation(glm::quat q) {
  localRotation_ = q;
  Touch();
}

void Node::SetLocalEuler(glm::vec3 degrees) {
  const glm::vec3 r = glm::radians(degrees);
  // Yaw, then pitch, then roll: rotating about z first keeps 2D turns a single angle.
  SetLocalRotation(glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z)));
}

glm::vec3 Node::LocalEuler() const {
  float y = 0, x = 0, z = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(localRotation_), y, x, z);
  return glm::degrees(glm::vec3(x, y, z));
}

void Node::SetLocalScale(glm::vec3 s) {
  localScale_ = s;
  Touch();
}

glm::mat4 Node::LocalMatrix() const {
  return glm::translate(glm::mat4(1), LocalPosition()) * glm::mat4_cast(localRotation_) *
         glm::scale(glm::mat4(1), localScale_);
}

const glm::mat4& Node::WorldMatrix() const {
  // The counter starts at 1 and worldEpoch_ at 0, so the first call always computes. A change to
  // any node makes every cached matrix stale, which also covers rectangles that depend on a
  // parent's size.
  if (worldEpoch_ != epoch_) {
    worldMatrix_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    worldEpoch_ = epoch_;
  }
  return worldMatrix_;
}

glm::vec3 Node::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void Node::SetWorldPosition(glm::vec3 p) {
  const glm::vec3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  SetLocalPosition(local);
}

glm::vec3 Node::WorldScale() const {
  const glm::mat4& m = WorldMatrix();
  // Column lengths, so a mirrored axis reads as positive.
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

glm::vec3 Node::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

// Rectangle.

void Node::EnableRect() {
  if (!rect_) rect_ = std::make_unique<RectTransform>();
  // Raised even when the rectangle exists: the setters below call this and then write their fields
  // without a Touch of their own.
  Touch();
}

const RectTransform& Node::GetRectTransform() const {
  static const RectTransform none;
  return rect_ ? *rect_ : none;
}

void Node::SetAnchors(glm::vec2 min, glm::vec2 max) {
  EnableRect();
  rect_->anchorMin = min;
  rect_->anchorMax = max;
}

void Node::SetPivot(glm::vec2 pivot) {
  EnableRect();
  rect_->pivot = pivot;
}

void Node::SetAnchoredPosition(glm::vec2 p) {
  EnableRect();
  rect_->anchoredPosition = p;
}

void Node::SetSizeDelta(glm::vec2 s) {
  EnableRect();
  rect_->sizeDelta = s;
}

// In a 200 by 100 parent, insets 10, 20, 30, 40 give a sizeDelta of (-40, -60), thus a size of
// (160, 40); with a centred pivot anchoredPosition is (-10, -10).
void Node::Stretch(float left, float bottom, float right, float top) {
  EnableRect();
  rect_->anchorMin = {0, 0};
  rect_->anchorMax = {1, 1};
  const glm::vec2 offsetMin{left, bottom};
  const glm::vec2 offsetMax{-right, -top};
  rect_->sizeDelta = offsetMax - offsetMin;
  rect_->anchoredPosition = offsetMin + rect_->sizeDelta * rect_->pivot;
}

void Node::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  EnableRect();
  // An anchor of (1, 0) with position (-10, 10) sets the bottom-right corner 10 units in from the
  // parent's.
  rect_->anchorMin = rect_->anchorMax = rect_->pivot = anchor;
  rect_->anchoredPosition = position;
  rect_->sizeDelta = size;
}

glm::vec2 Node::Size() const {
  if (!rect_) return {0, 0};
  const Rect pr = ParentRectOf(parent_);
  return (rect_->anchorMax - rect_->anchorMin) * glm::vec2(pr.w, pr.h) + rect_->sizeDelta;
}

void Node::SetSize(glm::vec2 size) {
  EnableRect();
  const Rect pr = ParentRectOf(parent_);
  // The inverse of Size: across a 200 wide parent with anchors 0 and 1, a width of 150 stores -50.
  // With such anchors the size follows later changes of the parent.
  rect_->sizeDelta = size - (rect_->anchorMax - rect_->anchorMin) * glm::vec2(pr.w, pr.h);
}

Rect Node::LocalRect() const {
  const glm::vec2 size = Size();
  const glm::vec2 pivot = GetRectTransform().pivot;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

std::array<glm::vec3, 4> Node::WorldCorners() const {
  const Rect r = LocalRect();
  return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.y + r.h, 0}), TransformPoint({r.x + r.w, r.y + r.h, 0}),
          TransformPoint({r.x + r.w, r.y, 0})};
}

}  // namespace engine
