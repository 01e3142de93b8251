// The rule that lives in the daily challenge's screen: how points are laid onto its bar of uneven blocks.
#include <gtest/gtest.h>

#include "offers/ladders/daily_tasks.h"

namespace larder {
namespace {

using Blocks = std::vector<DailyTaskValueProgressWidget::ValueBlock>;

TEST(DailyPointsBarTest, PointsFillTheBlocksAndStayFullPastTheLast) {
  const Blocks three{{100, 0.2f}, {500, 0.6f}, {700, 1.0f}};
  struct Case {
    const Blocks* blocks;
    int points;
    float fill;
  };
  const Blocks none;
  const Blocks flat{{100, 0.5f}, {100, 0.5f}};
  for (const Case& c :
       {Case{&three, 0, 0}, Case{&three, 50, 0.1f}, Case{&three, 100, 0.2f}, Case{&three, 101, 0.201f},
        Case{&three, 300, 0.4f}, Case{&three, 700, 1.0f}, Case{&three, 800, 1.0f}, Case{&three, 5000, 1.0f},
        Case{&none, 500, 0.25f}, Case{&flat, 100, 0.5f}, Case{&flat, 250, 0.5f}}) {
    EXPECT_NEAR(DailyTaskValueProgressWidget::GetBlockValue(*c.blocks, c.points), c.fill, 1e-4) << c.points;
  }
}

}  // namespace
}  // namespace larder
