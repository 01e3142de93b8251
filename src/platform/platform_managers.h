// The persistent objects of the platform: the four bridges, the ads root with its three formats, the video
// entry point and, as they come, the purchase flow and the conversion tracker. Their settings (ad unit ids,
// the device id) come from the game's settings, never from the code. The persistent group creates them.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "platform/conversion/level_attribution.h"

namespace larder {

struct PlatformSettings {
  std::string rewardedAdUnitId;
  std::string interstitialAdUnitId;
  std::string bannerAdUnitId;
  std::string deviceId;
  // The text of the "SKU" table: the products announced to the store.
  std::string skuTable;
  // The levels reported once each to attribution, with their tokens.
  std::vector<IntStringPair> attributionLevels;
};

// Adds the platform objects under `node`: the bridges and entry points on it, the ads on its child "MaxApis".
void AddPlatformManagers(engine::Node& node, const PlatformSettings& settings);

}  // namespace larder
