/*
 * Answers the dialogs' questions from plain numbers and flags, with the tool table as the one
 * outside source. WinFlow's Take methods are gates: each tests the flags, and on true sets the one
 * that refuses the next tap.
 */
#include "level_ui/dialogs/flow_rules.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "data/config/key_words.h"
#include "data/config/rows/tool_json.h"

namespace larder {

LossPage FirstLossPage(const LossFacts& facts) {
  // A life counts as a loss, so with limited lives the answer is Items whatever the counts. The
  // later pages come first only under unlimited lives with no goods and no stars.
  if (facts.collectCount > 0 || !facts.unlimitedLives || facts.starCount >= 1) return LossPage::Items;
  if (facts.hasStreak) return LossPage::Streak;
  if (facts.islandActive) return LossPage::Island;
  return LossPage::None;
}

std::vector<int> ScrollRowRanks(int rank, int rows) {
  std::vector<int> ranks;
  ranks.reserve(static_cast<size_t>(std::max(rows, 0)));
  // Keeps two ranks after the player in view: rank 10 with 5 rows starts at 7 and gives 8 to 12.
  // The start stops at 1000, so a rank far beyond it is missing from the list and NearestRankRow
  // lands on the last row.
  const int start = rank <= 3 ? 0 : std::clamp(rank - rows + 2, 0, 1000);
  for (int i = 0; i < rows; ++i) ranks.push_back(start + i + 1);
  return ranks;
}

int NearestRankRow(const std::vector<int>& rowRanks, int rank) {
  int best = -1;
  int bestGap = std::numeric_limits<int>::max();
  for (size_t i = 0; i < rowRanks.size(); ++i) {
    const int gap = std::abs(rowRanks[i] - rank);
    // The strict comparison keeps the earlier row on a tie: rank 3 against rows 1 and 5 gives row
    // 0.
    if (gap < bestGap) {
      best = static_cast<int>(i);
      bestGap = gap;
    }
  }
  return best;
}

bool WinFlow::TakeContinue(bool force) {
  // After a paid video both `isPlayAd` and `isClickAD` are set, so an ordinary Continue is refused
  // and only the forced one passes.
  if (!force && (isPlayAd || isClickAD || isClickButton)) return false;
  isClickButton = true;
  return true;
}

bool WinFlow::TakeClose() {
  if (isPlayAd || isClickAD || isClickButton || isPlayAnimation) return false;
  isClickButton = true;
  return true;
}

bool WinFlow::TakeVideo(bool videoReady) {
  if (isPlayAd || !isADClickable || isClickAD || isClickButton || !videoReady) return false;
  isClickAD = true;
  return true;
}

void WinFlow::VideoPaid() {
  isADClickable = false;
  isPlayAd = true;
}

bool WinFlow::TakeNextStep() {
  if (isDoNextButtonStep) return false;
  isDoNextButtonStep = true;
  return true;
}

int ChooseStrip(const std::vector<StripBid>& bids) {
  int chosen = -1;
  // Starting at 0 means that a strip with priority 0 or less does not ask to be shown.
  int64_t best = 0;
  for (size_t i = 0; i < bids.size(); ++i) {
    const int64_t p = bids[i].priority;
    if (p > best) {
      chosen = static_cast<int>(i);
      best = p;
    }
    // A flagged strip raises the bar to the largest value, so no later plain priority passes it,
    // though a later flagged one still replaces it. Priorities 5, 3 with the flag and 9 choose
    // index 1.
    if (p >= 1 && bids[i].maxPriority) {
      chosen = static_cast<int>(i);
      best = std::numeric_limits<int64_t>::max();
    }
  }
  return chosen;
}

std::string LossPageVideoPlacement(const std::string& toolId) {
  if (toolId == KeyWords::Item_Time60) return "add_time";
  if (toolId == KeyWords::Item_Refresh) return "rearrange";
  const ToolJson* tool = ToolJson::Find(toolId);
  return tool ? tool->GetOvkEventPage() : std::string();
}

int StreakBadgeState(int wins) {
  if (wins <= 0) return 0;
  return wins <= 3 ? wins : -1;
}

}  // namespace larder
