// The local stand-ins of a World: the ad network, the store, and the analytics services with the device tools,
// registered as the running platform's native classes and ad network. Nothing they do leaves the machine. The
// World owns them (app/ installs them before the first scene; tests reach them to set their faults).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/world.h"
#include "standins/analytics_file.h"
#include "standins/local_ad_network.h"
#include "standins/local_store.h"

namespace larder {

struct StandInSettings {
  LocalAds ads = LocalAds::Rewarded;
  // What the device tools answer for debug mode.
  bool debug = false;
  std::string analyticsPath;
  std::uintmax_t analyticsMaxBytes = AnalyticsFile::kDefaultMaxBytes;
  // The attribution id the attribution stand-in reports.
  std::string attributionId;
  // The store's dollar prices by product id.
  std::map<std::string, double> prices;
};

struct StandIns {
  std::shared_ptr<LocalAdNetwork> ads;
  std::shared_ptr<LocalStore> store;
  std::shared_ptr<AnalyticsFile> analytics;

  static StandIns& Of(engine::World& world);
};

StandIns& InstallStandIns(engine::World& world, const StandInSettings& settings);

}  // namespace larder
