/*
 * Picks the batter row by the chain's length before the link is added, and restarts the wait that
 * UpdateTime runs down.
 */
#include "mode3d/rules/combo_ui.h"

#include <algorithm>

namespace mode3d {

ComboUI::Link ComboUI::FinishOne() {
  const BatterRow row =
      rows_.empty() ? BatterRow{} : rows_[std::min<size_t>(static_cast<size_t>(length_), rows_.size() - 1)];
  wait_ = static_cast<float>(row.time);
  ++length_;
  waited_ = 0;
  Link link;
  link.length = length_;
  link.stars = row.add;
  link.wait = wait_;
  link.shown = Shown();
  link.popup = Shown() ? GetPrefabIdx(length_) : -1;
  return link;
}

bool ComboUI::UpdateTime(float seconds) {
  // A spent wait stays spent until FinishOne restarts it, so one break returns true once.
  if (waited_ >= wait_) return false;
  waited_ += seconds;
  if (wait_ - waited_ > 0) return false;
  const bool broke = length_ > 0;
  length_ = 0;
  return broke;
}

}  // namespace mode3d
