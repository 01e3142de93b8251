// The developer scene of the ranking client ("RankingSample"): the sample driver's eight buttons and four inputs
// with a running log, drawn from the engine's own shapes and labels. app/ registers it under that name.
#pragma once

#include "engine/node.h"

namespace larder::ranking {

inline constexpr const char* kRankingSampleScene = "RankingSample";

void BuildRankingSample(engine::Node& root);

}  // namespace larder::ranking
