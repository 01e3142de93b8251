// Two developer scenes with short samples of what the shipped game does not start by itself: the picture-story
// player ("StorySample") and the home tutorial framework with its hole mask, speech box and a requested group
// ("GuideSample").
#pragma once

#include "engine/node.h"

namespace larder {

void BuildStorySample(engine::Node& root);
void BuildGuideSample(engine::Node& root);

}  // namespace larder
