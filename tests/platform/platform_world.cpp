#include "platform_world.h"

#include "platform/platform_managers.h"

namespace larder::testing {

void PlatformWorld::Start() {
  data.Start();
  network = std::make_shared<FakeAdNetwork>();
  AdNetwork::Of(World()) = network;
  World().Batch([&] {
    AddPlatformManagers(World().SceneRoot().AddChild("Platform"),
                        {.rewardedAdUnitId = "rewarded", .interstitialAdUnitId = "inter", .bannerAdUnitId = "banner"});
  });
  Frames();
  if (network->onInitialized) network->onInitialized({});
}

void PlatformWorld::Frames(int count) {
  for (int i = 0; i < count; ++i) World().Tick(1.0 / 60);
}

}  // namespace larder::testing
