/*
 * Keeps the number and the fill bar of a Single shelf in step with the list of its first slot.
 * SingleGrid takes the length of that list at its first frame as the full amount, then recomputes
 * the share on each count event of the slot and hands it to SingleGridProgress. The slot therefore
 * has to be filled before OnStart runs.
 */
#include "gameplay/board/single_grid.h"

#include <algorithm>

#include "engine/app/scene_drawer.h"
#include "engine/canvas/label.h"
#include "engine/canvas/shape.h"
#include "engine/node.h"
#include "engine/world.h"
#include "gameplay/board/shelf.h"
#include "gameplay/board/slot.h"

namespace larder {

void SingleGridProgress::SetProgress(float val) {
  if (!progressRenderer) return;
  const float w = std::clamp(val, 0.0f, 1.0f) * barTotalWidth;
  progressRenderer->SetSizeDelta({w, barHeight});
  // The fill is positioned by its centre, so it has to move as it shrinks to keep its left end
  // fixed. At 0.25 of 200 the width is 50 and the centre -75, so the left end stays at -100.
  progressRenderer->SetLocalPosition({-barTotalWidth * 0.5f + w * 0.5f, 0, progressRenderer->LocalPosition().z});
}

void SingleGridProgress::CreateBars(int barCount) {
  if (!barFolder) return;
  GetWorld().DestroyChildren(*barFolder);
  for (int i = 0; i < barCount; ++i) {
    engine::Node& mark = barFolder->AddChild("bar");
    mark.EnableRect();
    mark.SetSizeDelta({4, barHeight});
    // The dividers stand at the left end of each share: for 4 goods on a width of 200 at -100,
    // -50, 0 and 50. The first would lie on the bar's own edge and is hidden below. A count of 0
    // never enters the loop, so nothing is divided by it.
    mark.SetLocalPosition(
        {barTotalWidth / static_cast<float>(barCount) * static_cast<float>(i) - barTotalWidth / 2, 0, -0.5f});
    mark.Add<engine::Shape>(engine::ShapeStyle::Flat(engine::Color{0.45f, 0.25f, 0.1f, 0.6f})).raycastTarget = false;
    if (auto* order = barFolder->Get<engine::SortingOrder>()) mark.Add<engine::SortingOrder>().order = order->order;
    if (i == 0) mark.SetActive(false);
  }
}

void SingleGrid::OnStart() {
  GridGroup* group = gridGroup.Get();
  if (!group || group->grids.empty() || !group->grids[0]) return;
  Grid& first = *group->grids[0];
  engine::Ref<SingleGrid> self(this);
  first.GetOnCountChangedEvent().AddListener(*this, [self] {
    if (self) self->UpdateCount();
  });
  // Fixed once for the level: goods removed later lower the share, not the full amount.
  maxCount = static_cast<int>(first.goodsArray.size());
  if (progress) progress->CreateBars(maxCount);
  UpdateCount();
}

void SingleGrid::UpdateCount() {
  GridGroup* group = gridGroup.Get();
  if (!group || group->grids.empty() || !group->grids[0]) return;
  const int n = static_cast<int>(group->grids[0]->goodsArray.size());
  if (!progress) return;
  if (progress->progressText) progress->progressText->SetText(std::to_string(n));
  progress->SetProgress(maxCount > 0 ? static_cast<float>(n) / static_cast<float>(maxCount) : 0.0f);
}

}  // namespace larder
