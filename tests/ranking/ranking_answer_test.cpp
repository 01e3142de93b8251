// What comes back: result codes for every kind of answer and failure, answers that find their caller gone, a
// callback that fails, the time-out, and the decoding rules of the wire messages.
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client_fixture.h"
#include "ranking/client/rankinglist.pb.h"
#include "wire_bytes.h"

using namespace larder::testing;
using larder::ranking::QvRaninSDK;
using larder::ranking::QvRankingInfo;
using larder::ranking::QvRURLConfig;

namespace {

using AnswerTest = RankingClientFixture;

// One answer as the callback received it. Tests hold it in an optional, so "not answered yet"
// stays apart from "answered with a failure", and the inner optional keeps "no list" apart from
// "an empty list".
struct Got {
  bool ok = false;
  int code = 0;
  std::string message;
  std::optional<std::vector<QvRankingInfo>> list;
};

// The callback writes through a reference, so the optional handed in must stay at its address
// until the answer has come.
larder::ranking::onFetchRankingCallback Into(std::optional<Got>& got) {
  return [&got](bool ok, int code, const std::string& message, const std::optional<std::vector<QvRankingInfo>>& list) {
    got = Got{ok, code, message, list};
  };
}

// Each case gets its own path prefix and its own client, because the service address is set per
// client. All seven requests are in flight together.
TEST_F(AnswerTest, EveryKindOfAnswerGivesItsCode) {
  // Two entries, the second with its scores unpacked (one record per value).
  const std::string answer = Str(1, Str(1, "p1") + Packed(2, {9, 4}) + Str(3, R"({"name":"A"})")) +
                             Str(1, Str(1, "p2") + Num(2, 7) + Num(2, 3));
  // The body is scrambled with the same key that Init receives below, so the client can undo it
  // before decoding.
  server.On("/ok/v1/r/fetch", LoopbackServer::Status(200, Xor(answer, kBundle)));
  server.On("/empty/v1/r/fetch", LoopbackServer::Status(200));
  // A protobuf varint ends within ten bytes, at a byte whose high bit is clear. Twelve 0xff bytes
  // never end one, so decoding fails at the first tag.
  server.On("/garbage/v1/r/fetch", LoopbackServer::Status(200, Xor(std::string(12, '\xff'), kBundle)));
  server.On("/fail/v1/r/fetch", LoopbackServer::Status(500));
  // HTTP status 204 and the client's own code for an undecodable answer are the same number. Only
  // the message tells these two cases apart.
  server.On("/nocontent/v1/r/fetch", LoopbackServer::Status(204));
  server.On("/endless/v1/r/fetch", LoopbackServer::Endless());
  // A refused connection yields no HTTP status, so the client reports its own code 4000.
  const std::string refused = "http://127.0.0.1:" + std::to_string(LoopbackPort::Refusing()) + "/";
  struct Case {
    const char* name;
    std::string base;
    bool ok;
    int code;
    std::string message;  // a prefix
    // Success does not promise a list: status 200 without a body gives ok with code 2001 and no
    // list, so a caller has to test the two separately.
    bool list;
  };
  const Case cases[] = {
      {"entries", server.Url("ok/"), true, 200, "FetchRanking sucess", true},
      {"status 200 without a body", server.Url("empty/"), true, 2001, "http sucess", false},
      {"garbage", server.Url("garbage/"), false, 204, "The answer does not read as FetchRankingResp", false},
      {"status 500", server.Url("fail/"), false, 500, "FetchRanking error :500", false},
      {"status 204", server.Url("nocontent/"), false, 204, "FetchRanking error :204", false},
      {"endless body", server.Url("endless/"), false, 4000, "FetchRanking error :", false},
      {"refused", refused, false, 4000, "FetchRanking error :", false},
  };
  // The clients must live until their answers arrive, since an answer for a destroyed client is
  // dropped and the wait below would then fail.
  std::vector<std::unique_ptr<QvRaninSDK>> clients;
  // Sized before any request is sent: the callbacks keep references to the elements, and a vector
  // that grew would leave them dangling.
  std::vector<std::optional<Got>> got(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto& c = *clients.emplace_back(std::make_unique<QvRaninSDK>());
    c.SetUrls(QvRURLConfig::ForService(cases[i].base));
    c.setTaskHost(host);
    c.Init(kBundle, "user-1", "global");
    c.FetchRanking("levellist", 0, 99, Into(got[i]));
  }
  // Five seconds is less than the eight-second time-out, so the endless body has to be cut off by
  // something other than that time-out.
  const FrameRun run =
      RunFramesUntil(world, [&] { return std::ranges::all_of(got, [](const auto& g) { return g.has_value(); }); }, 5);
  // Stops the test here on failure, because the loop below dereferences every optional.
  ASSERT_TRUE(run.held);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(got[i]->ok, cases[i].ok);
    EXPECT_EQ(got[i]->code, cases[i].code);
    // A search allowed to match only at position 0 is a starts-with test. For code 4000 the
    // transport's text may follow the prefix and is not compared.
    EXPECT_EQ(got[i]->message.rfind(cases[i].message, 0), 0u) << got[i]->message;
    EXPECT_EQ(got[i]->list.has_value(), cases[i].list);
  }
  const auto& list = *got[0]->list;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].user_id, "p1");
  EXPECT_EQ(list[0].scores, (std::vector<int>{9, 4}));
  EXPECT_EQ(list[0].extends_info, R"({"name":"A"})");
  // The second entry carries field 2 twice, as 7 and then 3. Both records must be appended in wire
  // order rather than the later one replacing the earlier.
  EXPECT_EQ(list[1].scores, (std::vector<int>{7, 3})) << "unpacked scores read as the packed form";
}

// The body of a commit's answer is not decoded: plain text that is neither scrambled nor a message
// still gives code 200. An empty body is a success too, but with code 2001.
TEST_F(AnswerTest, CommitCountsEveryAnswerWithBytesAsSuccess) {
  server.On("/ok/v1/r/commit", LoopbackServer::Status(200, "anything at all"));
  server.On("/empty/v1/r/commit", LoopbackServer::Status(200));
  server.On("/fail/v1/r/commit", LoopbackServer::Status(500));
  struct Case {
    std::string base;
    bool ok;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {server.Url("ok/"), true, 200, ""},
      {server.Url("empty/"), true, 2001, "http sucess"},
      {server.Url("fail/"), false, 500, ""},
      {"http://127.0.0.1:" + std::to_string(LoopbackPort::Refusing()) + "/", false, 4000, "<curl>"},
  };
  std::vector<std::unique_ptr<QvRaninSDK>> clients;
  std::vector<std::optional<std::tuple<bool, int, std::string>>> got(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto& c = *clients.emplace_back(std::make_unique<QvRaninSDK>());
    c.SetUrls(QvRURLConfig::ForService(cases[i].base));
    c.setTaskHost(host);
    c.Init(kBundle, "user-1", "global");
    // The index is captured by value, since the loop variable has moved on by the time the answer
    // arrives.
    c.CommitRankingScore("starlist", {3}, "{}",
                         [&got, i](bool ok, int code, const std::string& m) { got[i] = {ok, code, m}; });
  }
  ASSERT_TRUE(Await([&] { return std::ranges::all_of(got, [](const auto& g) { return g.has_value(); }); }));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].base);
    EXPECT_EQ(std::get<0>(*got[i]), cases[i].ok);
    EXPECT_EQ(std::get<1>(*got[i]), cases[i].code);
    // "<curl>" is a marker in the table, not an expected message. The transport words its own
    // errors, so the test only asks that there is some text.
    if (cases[i].message == "<curl>") {
      EXPECT_FALSE(std::get<2>(*got[i]).empty()) << "the transport's own error text";
    } else {
      EXPECT_EQ(std::get<2>(*got[i]), cases[i].message);
    }
  }
}

TEST_F(AnswerTest, AnswersForAGoneHostOrClientAreDropped) {
  // The delay keeps the answers from arriving before the host and the client have been removed.
  server.On("/v1/r/fetch", LoopbackServer::Delayed(150, LoopbackServer::Status(200)));
  // The host goes while the answer is on its way.
  int calls = 0;
  client->FetchRanking("levellist", 0, 99, [&](bool, int, const std::string&, const auto&) { ++calls; });
  world.Destroy(host->Host());
  // A client dropped with its host alive.
  auto& other = world.SceneRoot().AddChild("other").Add<TaskHost>();
  auto dropped = std::make_unique<QvRaninSDK>();
  dropped->SetUrls(client->Urls());
  dropped->setTaskHost(&other);
  dropped->Init(kBundle, "user-1", "global");
  dropped->FetchRanking("levellist", 0, 99, [&](bool, int, const std::string&, const auto&) { ++calls; });
  // The request is still open when its client is destroyed. The host stays alive, so this covers
  // the client's lifetime alone.
  dropped.reset();
  // A control that does arrive, after both.
  QvRaninSDK control;
  control.SetUrls(client->Urls());
  control.setTaskHost(&other);
  control.Init(kBundle, "user-1", "global");
  bool arrived = false;
  world.Tick(1.0 / 60);
  // Sent last and delayed as long as the others, so once it is answered the other two have had
  // their time. A count of zero then means dropped, not merely late.
  control.FetchRanking("levellist", 0, 99, [&](bool, int, const std::string&, const auto&) { arrived = true; });
  ASSERT_TRUE(Await([&] { return arrived; }));
  EXPECT_EQ(calls, 0);
}

// One request can call its callback twice: an exception from the first call comes back as a
// failure with code 200, no list and the exception's text. Whatever a callback did before it threw
// may therefore be done again.
TEST_F(AnswerTest, ACallbackThatFailsIsToldOnceMoreWithCode200) {
  server.On("/v1/r/fetch", LoopbackServer::Status(200, Xor(Str(1, Str(1, "p1") + Packed(2, {1})), kBundle)));
  std::vector<std::tuple<bool, int, bool>> calls;
  std::string second;
  client->FetchRanking("levellist", 0, 99, [&](bool ok, int code, const std::string& m, const auto& list) {
    calls.emplace_back(ok, code, list.has_value());
    if (calls.size() == 1) throw std::runtime_error("the dialog broke");
    // Reached only in the second call, so it holds the message of the failure report and not that
    // of the original answer.
    second = m;
    throw std::runtime_error("and broke again");
  });
  ASSERT_TRUE(Await([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls[0], std::make_tuple(true, 200, true));
  EXPECT_EQ(calls[1], std::make_tuple(false, 200, false));
  EXPECT_NE(second.find("the dialog broke"), std::string::npos);
  world.Tick(1.0 / 60);  // the second failure was caught too: the frame loop goes on
}

TEST_F(AnswerTest, SilenceTimesOutAfterEightSecondsWhileFramesRun) {
  const LoopbackPort silent = LoopbackPort::Silent();
  QvRaninSDK quiet;
  quiet.SetUrls(QvRURLConfig::ForService(silent.Url()));
  quiet.setTaskHost(host);
  quiet.Init(kBundle, "user-1", "global");
  std::optional<Got> got;
  quiet.FetchRanking("levellist", 0, 99, Into(got));
  // The limit lies beyond the accepted window, so a late time-out fails on the measured seconds
  // below and not on the wait itself.
  const FrameRun run = RunFramesUntil(world, [&] { return got.has_value(); }, 12);
  ASSERT_TRUE(run.held);
  EXPECT_GE(run.seconds, 7.8);
  EXPECT_LT(run.seconds, 10.0);
  // More than 500 frames in under 10 seconds means an average below 20 ms a frame, which a loop
  // blocked on the socket could not reach.
  EXPECT_GT(run.frames, 500) << "the loop never waited on the network";
  EXPECT_FALSE(got->ok);
  EXPECT_EQ(got->code, 4000);
}

TEST(WireTest, EncodingAndDecodingRules) {
  using namespace larder::ranking::wire;
  FetchRankingReq fetch;
  fetch.set_start(0);
  fetch.set_end(99);
  // Only field 5, the end, is on the wire. The start was set to 0, and a reader takes a missing
  // number as 0.
  EXPECT_EQ(fetch.SerializeAsString(), Num(5, 99)) << "a default field is not written";

  RankingScoreCommitReq commit;
  commit.add_score(5);
  // 0x2a is field 5 with wire type 2 (5 * 8 + 2 = 42), then a length of 1, then the value 5. Even
  // a single score uses the packed form.
  EXPECT_EQ(commit.SerializeAsString(), std::string("\x2a\x01\x05", 3));

  // A field of a number the schema does not know survives a decode and re-encode.
  const std::string withUnknown = Str(1, "u") + Packed(2, {1, 2}) + Str(15, "later");
  RankInfo info;
  ASSERT_TRUE(info.ParseFromString(withUnknown));
  // Compared byte for byte, so the unknown field 15 must also come back in its place after fields
  // 1 and 2.
  EXPECT_EQ(info.SerializeAsString(), withUnknown);
  // The last of a repeated singular field wins.
  ASSERT_TRUE(info.ParseFromString(Str(1, "first") + Str(1, "last")));
  EXPECT_EQ(info.user_id(), "last");
}

}  // namespace
