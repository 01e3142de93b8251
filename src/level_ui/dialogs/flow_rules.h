// The rules of the dialogs around a level that need no screen: which loss page comes first, where the win
// dialog's ranking rows stand and which row the player lands on, when the win dialog's buttons take a tap, the
// lottery's sum, the level-start strip that shows, and the video placements of the loss pages. The dialogs
// call them and tests check them directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace larder {

// What a lost level would cost, as the loss pages read it.
struct LossFacts {
  int collectCount = 0;
  int starCount = 0;
  bool unlimitedLives = false;
  bool hasStreak = false;
  bool islandActive = false;
};

enum class LossPage { Items, Streak, Island, None };

// The first page of the loss chain: the items page while anything is lost with the level (a life, goods or
// stars), else the streak page, else the island's exit; None when nothing is at stake.
LossPage FirstLossPage(const LossFacts& facts);

// The ranks the scrolling rows of the win dialog's strip carry for a player at `rank` with `rows` rows.
std::vector<int> ScrollRowRanks(int rank, int rows);
// The row that carries `rank`, or the nearest one when none does (a climb past the rows' range); -1 when there
// are no rows.
int NearestRankRow(const std::vector<int>& rowRanks, int rank);

// The taps of the win dialog, held apart from the dialog because the video, the chest, the interstitial and
// the island's dialog call back after it has closed.
struct WinFlow {
  bool isPlayAd = false;
  bool isPlayAnimation = true;
  bool isClickButton = false;
  bool isClickAD = false;
  bool isADClickable = false;
  bool hideCloseButton = false;
  bool isDoNextButtonStep = false;
  bool isShowIsland = false;
  bool isCloseIsLand = false;
  bool backToMain = false;

  // Continue is taken once; the video's end forces it.
  bool TakeContinue(bool force);
  // Close works once the stars have landed, and not after Continue or during a video.
  bool TakeClose();
  // The video may start once the stars have landed, once, and not while another plays.
  bool TakeVideo(bool videoReady);
  // The video paid: the dialog goes on by itself.
  void VideoPaid();
  void VideoFailed() { isClickAD = false; }
  // The next step runs once.
  bool TakeNextStep();
};

// The lottery's stars: the base times the multiplier shown.
inline int LotteryStars(int base, int multiple) { return base * multiple; }
// The stars a win dialog starts from: those credited, or 50 for a win that credited none.
inline int ShownWinStars(int credited) { return credited == 0 ? 50 : credited; }

// The strip under the level-start dialog: each strip's priority and whether it wins over every strip without
// the flag. The index of the one to show, or -1 when none asks.
struct StripBid {
  int64_t priority = 0;
  bool maxPriority = false;
};
int ChooseStrip(const std::vector<StripBid>& bids);

// The rewarded-video placement of a loss page that offers `toolId` again.
std::string LossPageVideoPlacement(const std::string& toolId);

// The state the streak badge shows for a count of wins: 0 Close, 1 to 3 their own; -1 leaves it as it was.
int StreakBadgeState(int wins);

}  // namespace larder
