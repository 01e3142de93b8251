// The developer screen of the ranking client: one button per client call, four text inputs, and a log of every
// answer. It drives the calls the game never makes (activity rooms, room counts, members, past results) beside
// the leaderboard calls, under a test identity, against whatever service --ranking-url names, through a client of
// its own. Only the developer scene that BuildRankingSample makes creates it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "ranking/client/qv_ranin_sdk.h"

namespace engine {
class TextInput;
}

namespace larder::ranking {

class RanklistSample : public engine::Component {
 public:
  // The test identity the sample sets up.
  std::string testBundleId = "com.vx.test";
  std::string testUserId = "test21112";
  std::string testGeo = "worldwide";

  engine::Ref<engine::TextInput> inputActivityId;
  engine::Ref<engine::TextInput> inputRankingid;
  engine::Ref<engine::TextInput> inputUserid;
  engine::Ref<engine::TextInput> inpitscore;

  // The room of the last successful join; empty at first.
  std::string roomid;
  // Names the test users of submitSroce.
  int i = 0;
  // Every line the sample logs also goes here, for its on-screen log.
  std::function<void(const std::string& line)> onLine;

  void init();
  void addActivity();
  void commitActivitySroce();
  void queryActiyRoom();
  void queryHistory();
  void queryActiySroce();
  void submitSroce();
  void querySroce();

 private:
  QvRaninSDK& Client();
  std::string Input(const engine::Ref<engine::TextInput>& input) const;
  // The score input as a signed 64-bit number; 0 when empty or not a number.
  int64_t Score() const;
  void Line(const std::string& line) const;

  std::unique_ptr<QvRaninSDK> client_;
};

}  // namespace larder::ranking
