// A game world with the records and the platform objects over a fake ad network, the wall clock shared across
// restarts: what the ads and purchase tests play through.
#pragma once

#include <memory>

#include "data_world.h"
#include "fake_ad_network.h"

namespace larder::testing {

class PlatformWorld {
 public:
  PlatformWorld() { Start(); }

  testing::DataWorld data;
  std::shared_ptr<FakeAdNetwork> network;

  // Opens the game with a fresh network and lets the SDK report itself ready.
  void Start();
  void Restart() {
    data.Stop();
    Start();
  }
  engine::World& World() { return *data.world; }
  void Frames(int count = 1);
  // The next day, at the same hour.
  void NextDay() { data.clock->Advance(24 * 3600); }
};

}  // namespace larder::testing
