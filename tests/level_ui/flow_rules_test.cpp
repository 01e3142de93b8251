#include "level_ui/dialogs/flow_rules.h"

#include <gtest/gtest.h>

namespace larder {
namespace {

TEST(FlowRulesTest, Placeholder) { EXPECT_EQ(ShownWinStars(0), 50); }

}  // namespace
}  // namespace larder
