// A game world with the records and the platform objects over a fake ad network and recording native classes,
// the wall clock and the native side shared across restarts: what the ads and purchase tests play through.
#pragma once

#include <memory>
#include <string>

#include "data_world.h"
#include "fake_ad_network.h"
#include "support/recording_billing.h"
#include "support/recording_natives.h"

namespace larder::testing {

class PlatformWorld {
 public:
  explicit PlatformWorld(bool start = true) {
    if (start) Start();
  }

  DataWorld data;
  std::shared_ptr<FakeAdNetwork> network;
  std::shared_ptr<FixedTools> tools = std::make_shared<FixedTools>();
  std::shared_ptr<RecordingDataAgent> agent = std::make_shared<RecordingDataAgent>();
  std::shared_ptr<RecordingAdjust> adjust = std::make_shared<RecordingAdjust>();
  std::shared_ptr<RecordingFirebase> firebase = std::make_shared<RecordingFirebase>();
  std::shared_ptr<RecordingBilling> billing = std::make_shared<RecordingBilling>();

  // Opens the game with a fresh ad network and lets the SDK report itself ready.
  void Start();
  void Restart() {
    data.Stop();
    Start();
  }
  engine::World& World() { return *data.world; }
  void Frames(int count = 1);
  // The next day, at the same hour.
  void NextDay() { data.clock->Advance(24 * 3600); }
  // The store's callback, by name and with one text, as the native side makes it.
  bool Store(const std::string& method, const std::string& text = "");
  // The events sent to the data-agent service with this name, as "name {json}".
  std::vector<std::string> Events(const std::string& name) const;
};

}  // namespace larder::testing
