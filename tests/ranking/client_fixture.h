// A ranking client in a World of its own, pointed at an in-process loopback server, with a fixed request id so
// that signatures can be worked out in advance.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/world.h"
#include "ranking/client/qv_ranin_sdk.h"
#include "support/frame_loop.h"
#include "support/loopback_server.h"

namespace larder::testing {

class TaskHost : public engine::Component {};

class RankingClientFixture : public ::testing::Test {
 protected:
  static constexpr const char* kBundle = "larder.game";
  static constexpr const char* kNid = "0f8fad5b-d9cb-469f-a165-70867728950e";

  RankingClientFixture() {
    host = &world.SceneRoot().AddChild("host").Add<TaskHost>();
    client = std::make_unique<ranking::QvRaninSDK>();
    client->SetUrls(ranking::QvRURLConfig::ForService(server.Url()));
    client->Transport().SetRequestIdSource([] { return std::string(kNid); });
    client->setTaskHost(host);
    client->Init(kBundle, "user-1", "global");
  }

  // Runs frames until `done` or five seconds.
  bool Await(const std::function<bool()>& done) { return RunFramesUntil(world, done, 5).held; }

  // The world, and libcurl's kept-alive connections with it, goes before the server.
  LoopbackServer server;
  engine::World world;
  TaskHost* host = nullptr;
  std::unique_ptr<ranking::QvRaninSDK> client;
};

}  // namespace larder::testing
