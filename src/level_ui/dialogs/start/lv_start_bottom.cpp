/*
 * Lets the strips prepare and bid for the area under the level-start dialog, then shows at most
 * one of them.
 */
#include "level_ui/dialogs/start/lv_start_bottom.h"

#include "engine/node.h"
#include "level_ui/dialogs/flow_rules.h"

namespace larder {

void LvStartBottomDialog::InitBottomClips(bool showBottomClips) {
  std::vector<StripBid> bids;
  for (auto& ref : clips) {
    LvStartBottomClip* clip = ref.Get();
    if (!clip) {
      // An empty bid holds the place of a missing strip. Bids and clips share their indexes, so
      // skipping it would make the chosen index point at the wrong strip.
      bids.push_back({});
      continue;
    }
    clip->OnInitClip();
    bids.push_back({clip->GetPriority(), clip->maxPriority});
    clip->Host().SetActive(false);
  }
  const int chosen = ChooseStrip(bids);
  if (showBottomClips && chosen >= 0) {
    if (LvStartBottomClip* clip = clips[static_cast<size_t>(chosen)].Get()) clip->Host().SetActive(true);
  }
}

bool LvStartBottomDialog::IsHideBottom() {
  for (auto& ref : clips) {
    if (ref && ref->IsHideBottom()) return true;
  }
  return false;
}

void LvStartBottomDialog::Hide() {
  for (auto& ref : clips) {
    if (ref) ref->Host().SetActive(false);
  }
}

}  // namespace larder
