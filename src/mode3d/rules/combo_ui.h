// The combo chain as rules: every merge of three alike is one link; a link must follow the last within the
// waiting time of the batter row it used, or the chain breaks. From the third link on the chain shows, with a
// small, medium or large pop-up. Plain data; the round owns one and feeds it the frame time.
#pragma once

#include <vector>

namespace mode3d {

// One row of the batter table: the stars a link is worth and the seconds the chain then waits.
struct BatterRow {
  int add = 1;
  int time = 10;
};

class ComboUI {
 public:
  struct Link {
    int length = 0;
    int stars = 0;
    float wait = 0;
    bool shown = false;
    int popup = -1;  // 0 small, 1 medium, 2 large; -1 none
  };

  void SetRows(std::vector<BatterRow> rows) { rows_ = std::move(rows); }
  // The row at the chain's length applies, past the last row the last.
  Link FinishOne();
  // Moves the chain's clock on; true when the chain broke in this step.
  bool UpdateTime(float seconds);

  int Length() const { return length_; }
  bool Shown() const { return length_ >= 3; }
  float Waited() const { return waited_; }
  float Wait() const { return wait_; }
  // The pop-up for a chain of this length.
  static int GetPrefabIdx(int length) { return length < 6 ? 0 : length < 8 ? 1 : 2; }

 private:
  std::vector<BatterRow> rows_;
  int length_ = 0;
  float waited_ = 0;
  float wait_ = 28;
};

}  // namespace mode3d
