/*
 * Builds and drives the game that the platform tests play. Starting opens the data world, gives it
 * a new ad network and registers the native fakes, and only then adds the managers, so that these
 * find their services in place. A restart takes the same path with the same native fakes, whose
 * recorded calls stay, except that attribution's are cleared.
 */
#include "platform_world.h"

#include "analytics/native/native_plugin.h"
#include "engine/files.h"
#include "platform/platform_managers.h"

namespace larder::testing {

void PlatformWorld::Start() {
  data.Start();
  network = std::make_shared<FakeAdNetwork>();
  AdNetwork::Of(World()) = network;
  auto& plugin = NativePlugin::Of(World());
  plugin.Register(std::string(OrvoToolsNative::kClassName), [this] { return tools; });
  plugin.Register(std::string(DataAgentNative::kClassName), [this] { return agent; });
  plugin.Register(std::string(BillingNative::kClassName), [this] { return billing; });
  plugin.Register(std::string(AdjustNative::kClassName), [this] { return adjust; });
  plugin.Register(std::string(FirebaseNative::kClassName), [this] { return firebase; });
  World().Batch([&] {
    AddPlatformManagers(World().SceneRoot().AddChild("Platform"),
                        {.rewardedAdUnitId = "rewarded",
                         .interstitialAdUnitId = "inter",
                         .bannerAdUnitId = "banner",
                         .skuTable = engine::ReadFile(data.tables + "/SKU.json").value_or(""),
                         .attributionLevels = {{3, "lv3tok"}, {5, "lv5tok"}}});
  });
  Frames();
  // Runs after a frame, which gives the managers time to hand over their callback; if none did,
  // this is skipped.
  if (network->onInitialized) network->onInitialized({});
  // What the start-up told attribution (the consent state) is not what the tests look for.
  adjust->calls.clear();
}

void PlatformWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) World().Tick(1.0 / 60);
}

bool PlatformWorld::Store(const std::string& method, const std::string& text) {
  return DeliverNativeCallback(World(), billing->callbackPath, method, text);
}

std::vector<std::string> PlatformWorld::Events(const std::string& name) const {
  std::vector<std::string> found;
  for (const auto& call : agent->calls) {
    // The space and brace end the name, so "purchase" does not also match a longer event name that
    // starts with it.
    if (call.starts_with(name + " {")) found.push_back(call);
  }
  return found;
}

}  // namespace larder::testing
