// Puts the platform together for the game: reads the platform settings (ad unit ids, the 7-day product, the
// levels reported to attribution), installs the local stand-ins, adds the platform objects to the persistent
// group after the data managers, and connects the ports through which the earlier folders reach analytics,
// the conversion tracker, the banner and rewarded videos.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "engine/app/application.h"
#include "framework/core/named_template.h"

namespace larder {

// The platform settings of an asset folder; none, with the reason, when the file is missing or broken.
struct PlatformFile {
  std::string rewardedAdUnitId;
  std::string interstitialAdUnitId;
  std::string bannerAdUnitId;
  std::string noBanner7dSku;
  double noBanner7dPrice = 0;
  std::vector<std::pair<int, std::string>> attributionLevels;
};
std::optional<PlatformFile> ReadPlatformFile(const std::string& assetsDir, std::string& error);

// Puts the platform's receiver of the level's win event under the level event hub's object.
void AddPlatformLevelEvents(engine::Node& globalEvents);

// Appends the platform's persistent objects to `managers` and connects everything; a broken settings file
// leaves the platform out (logged) and the game plays without ads, purchases or analytics.
void InstallPlatform(engine::Application& app, const GameOptions& options, std::vector<NamedTemplate>& managers);

}  // namespace larder
