/*
 * Creates a World's ad network, store and analytics file, keeps them in the World's StandIns slot,
 * and puts them where the game looks for the platform's own. The ad network is assigned directly,
 * while the native classes are registered by name as factories.
 */
#include "standins/stand_ins.h"

#include "analytics/native/native_plugin.h"
#include "framework/core/world_slot.h"
#include "standins/local_analytics.h"

namespace larder {

StandIns& StandIns::Of(engine::World& world) { return WorldSlot<StandIns>::Of(world); }

StandIns& InstallStandIns(engine::World& world, const StandInSettings& settings) {
  StandIns& standIns = StandIns::Of(world);
  standIns.ads = std::make_shared<LocalAdNetwork>(world, settings.ads);
  standIns.store = std::make_shared<LocalStore>(world);
  standIns.store->prices = settings.prices;
  standIns.analytics =
      std::make_shared<AnalyticsFile>(settings.analyticsPath, world.Clock(), settings.analyticsMaxBytes);
  AdNetwork::Of(world) = standIns.ads;

  auto& plugin = NativePlugin::Of(world);
  // The factories capture copies of the pointer and the settings, because they can run after
  // `settings` is gone. The three analytics services write through this one file object.
  auto file = standIns.analytics;
  plugin.Register(std::string(OrvoToolsNative::kClassName),
                  [debug = settings.debug] { return std::make_shared<LocalDeviceTools>(debug); });
  plugin.Register(std::string(DataAgentNative::kClassName), [file] { return std::make_shared<LocalDataAgent>(file); });
  plugin.Register(std::string(AdjustNative::kClassName),
                  [file, id = settings.attributionId] { return std::make_shared<LocalAttribution>(file, id); });
  plugin.Register(std::string(FirebaseNative::kClassName),
                  [file] { return std::make_shared<LocalAnalyticsService>(file); });
  // Unlike the factories above, this one hands out the existing store, so prices or faults set on
  // `StandIns::store` reach the billing code.
  plugin.Register(std::string(BillingNative::kClassName), [store = standIns.store] { return store; });
  return standIns;
}

}  // namespace larder
