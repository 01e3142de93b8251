// Automatic placement of UI children: vertical, horizontal and grid groups, per-child size hints and fitters that
// size a node to its content. The layout pass runs every frame after routines; Layout::Rebuild runs it at once
// for code that must measure the result in the same frame.
#pragma once

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/world.h"

namespace engine {

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// Size hints for a child of a layout group; negative values mean "no opinion".
class LayoutElement : public Component {
 public:
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  bool ignoreLayout = false;
  // A holder that takes no place while it shows nothing: all of its children inactive, or none at all.
  bool ignoreWhenEmpty = false;
};

// Layout groups and fitters enlist with the world's layout pass while enabled, so the pass visits only them.
class LayoutParticipant : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class LayoutGroup : public LayoutParticipant {
 public:
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  float spacing = 0;
  Alignment childAlignment = Alignment::UpperLeft;
  bool controlChildWidth = true;
  bool controlChildHeight = true;
  bool forceExpandWidth = false;
  bool forceExpandHeight = false;

  void SetPadding(float all) { paddingLeft = paddingRight = paddingTop = paddingBottom = all; }
  virtual void Arrange() = 0;
  virtual glm::vec2 Preferred() const = 0;

 protected:
  std::vector<Node*> LaidOutChildren() const;
  glm::vec2 AlignmentFactors() const;  // 0..1 across, 0..1 down
};

class VerticalLayout : public LayoutGroup {
 public:
  void Arrange() override;
  glm::vec2 Preferred() const override;
};

class HorizontalLayout : public LayoutGroup {
 public:
  void Arrange() override;
  glm::vec2 Preferred() const override;
};

class GridLayout : public LayoutGroup {
 public:
  glm::vec2 cellSize{100, 100};
  glm::vec2 cellSpacing{0, 0};
  int columns = 0;  // 0: as many as fit the width
  // A last row with fewer cells stands in the middle of the rows above rather than at their left.
  bool centerLastRow = false;
  void Arrange() override;
  glm::vec2 Preferred() const override;
  int ColumnCount() const;
};

// Sizes its node to the preferred size of what it holds, on either axis.
class ContentSizeFitter : public LayoutParticipant {
 public:
  bool fitWidth = false;
  bool fitHeight = true;
};

namespace Layout {  // NOLINT(readability-identifier-naming): read as a class of static calls, Layout::Rebuild
// The size a node would like: its hints, its group's content, its graphic's wish, else its current size.
glm::vec2 PreferredSize(const Node& node);
// Places the node's subtree now.
void Rebuild(Node& root);
// Sizes and arranges one node's own children, without going deeper.
void RebuildOne(Node& root);
// Places a child at a rectangle given from the parent's top-left corner (x right, y down).
void PlaceFromTopLeft(Node& child, float x, float y, float w, float h);
}  // namespace Layout

// Runs the layout pass once a frame over the nodes that carry a group or a fitter, parents before children.
class LayoutSystem final : public FrameSystem {
 public:
  static LayoutSystem& Of(World& world);
  void Update(World& world) override;
  void Enlist(Node& node);
  void Leave(Node& node);

 private:
  std::vector<Ref<Node>> nodes_;
};

}  // namespace engine
