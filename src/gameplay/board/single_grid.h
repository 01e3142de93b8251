// The counter and bar on a Single shelf that show how many goods its stack still holds: SingleGrid listens to
// the count of its shelf's first slot, SingleGridProgress draws the fill and the divider marks. Components on the
// Single shelf template.
#pragma once

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {
class Label;
}

namespace larder {

class GridGroup;

class SingleGridProgress : public engine::Component {
 public:
  engine::Ref<engine::Label> progressText;
  engine::Ref<engine::Node> progressRenderer;
  float barTotalWidth = 200;
  float barHeight = 22;
  engine::Ref<engine::Node> barFolder;

  void SetProgress(float val);
  void CreateBars(int barCount);
};

class SingleGrid : public engine::Component {
 public:
  engine::Ref<GridGroup> gridGroup;
  engine::Ref<SingleGridProgress> progress;
  int maxCount = 0;

  void UpdateCount();

 protected:
  void OnStart() override;
};

}  // namespace larder
