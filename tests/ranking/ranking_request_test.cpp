// What goes on the wire: message bytes, compression edge, scrambling, signature and headers, each worked out here
// by hand; and the argument checks that stop a request before it leaves.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "client_fixture.h"
#include "ranking/client/sign_tools.h"
#include "wire_bytes.h"

using namespace larder::testing;
using larder::ranking::QvRaninSDK;
using larder::ranking::SignTools;

namespace {

using RequestTest = RankingClientFixture;

// A commit of one score whose message is exactly `size` bytes, with the extra text padded to fit.
struct SizedCommit {
  // The padding to pass as the extra text of the commit.
  std::string extendsInfo;
  // The whole expected message, with that padding as field 6.
  std::string bytes;
};
// The size is searched for because the length prefix of field 6 grows with the text. The head
// takes 42 bytes, so 1024 needs 979 letters: 42 + 1 tag byte + 2 length bytes + 979. The head has
// to match the identity and the score used in the commit cases below.
SizedCommit CommitOfSize(size_t size) {
  const std::string head =
      Str(1, "larder.game") + Str(2, "starlist") + Str(3, "user-1") + Str(4, "global") + Packed(5, {5});
  for (size_t n = 0; n < size; ++n) {
    const std::string pad(n, 'p');
    if (head.size() + Str(6, pad).size() == size) return {pad, head + Str(6, pad)};
  }
  // Some sizes cannot be met: 127 letters give 171 bytes and 128 give 173, so 172 is never hit.
  // The result is then empty, which is why the caller checks both sizes first.
  return {};
}

TEST_F(RequestTest, BodiesHeadersAndSignaturesMatchAnIndependentEncoding) {
  const SizedCommit at1024 = CommitOfSize(1024), at1025 = CommitOfSize(1025);
  ASSERT_EQ(at1024.bytes.size(), 1024u);
  ASSERT_EQ(at1025.bytes.size(), 1025u);
  struct Case {
    const char* name;
    std::function<void(QvRaninSDK&)> send;
    std::string path;
    std::string plain;  // the message as it must be encoded
    // False also demands that no content-encoding header is sent.
    bool gzip;
  };
  // The two negative numbers differ in width. Score -1 is written as 0xFFFFFFFF, five varint
  // bytes, while the -1 in the full join fills all 64 bits and takes ten. The short join repeats
  // its progress of 7 in fields 9 and 11.
  const Case cases[] = {
      {"fetch: negative start reads 0 and is left off the wire",
       [](QvRaninSDK& c) { c.FetchRanking("levellist", -5, 99, nullptr); }, "/v1/r/fetch",
       Str(1, "larder.game") + Str(2, "levellist") + Str(3, "global") + Num(5, 99), false},
      {"commit at 1024 bytes goes plain",
       [&](QvRaninSDK& c) { c.CommitRankingScore("starlist", {5}, at1024.extendsInfo, nullptr); }, "/v1/r/commit",
       at1024.bytes, false},
      {"commit at 1025 bytes is gzipped",
       [&](QvRaninSDK& c) { c.CommitRankingScore("starlist", {5}, at1025.extendsInfo, nullptr); }, "/v1/r/commit",
       at1025.bytes, true},
      {"commit: a negative score travels as its 32-bit pattern, every score in order",
       [](QvRaninSDK& c) { c.CommitRankingScore("other", "levellist", {-1, 0, 300}, "{}", nullptr); }, "/v1/r/commit",
       Str(1, "larder.game") + Str(2, "levellist") + Str(3, "other") + Str(4, "global") +
           Packed(5, {0xFFFFFFFFu, 0, 300}) + Str(6, "{}"),
       false},
      {"short join: weight 1, active 0, score = progress, no tag or room",
       [](QvRaninSDK& c) { c.JoinActivity("act", int64_t{1711746171}, "e", 7, "", nullptr); }, "/v2/a/join",
       Str(1, "larder.game") + Str(2, "user-1") + Str(3, "act") + Num(4, 1) + Num(5, 1711746171) + Str(8, "e") +
           Num(9, 7) + Num(11, 7),
       false},
      {"full join with every field",
       [](QvRaninSDK& c) { c.JoinActivity("u9", 1, "act", 3, -1, "x", 100, "room-2", 500, "us", nullptr); },
       "/v2/a/join",
       Str(1, "larder.game") + Str(2, "u9") + Str(3, "act") + Num(4, 3) + Num(5, ~uint64_t{0}) + Num(6, 1) +
           Str(7, "us") + Str(8, "x") + Num(9, 100) + Str(10, "room-2") + Num(11, 500),
       false},
      {"room count", [](QvRaninSDK& c) { c.FetchActivity("act", nullptr); }, "/v2/a/fetch",
       Str(1, "larder.game") + Str(2, "act"), false},
      {"room members", [](QvRaninSDK& c) { c.FetchActivityRoom("act", "room-1", nullptr); }, "/v2/a/fetchRoom",
       Str(1, "larder.game") + Str(2, "act") + Str(3, "room-1"), false},
      {"hall of fame", [](QvRaninSDK& c) { c.FetchActivityHistoryTop("act", nullptr); }, "/v2/a/fetchTopHistory",
       Str(1, "larder.game") + Str(2, "act"), false},
  };
  for (const Case& c : cases) c.send(*client);
  // The callbacks are null, so arrival is judged by what the server has recorded and not by any
  // answer.
  ASSERT_TRUE(Await([&] { return server.Requests().size() == std::size(cases); }));

  const auto seen = server.Requests();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Requests may arrive in any order; each case is found by its unscrambled content.
    const auto it = std::ranges::find_if(seen, [&](const LoopbackServer::Seen& s) {
      // Undoes the sender's steps in reverse: the body was compressed first and scrambled
      // afterwards, so it is unscrambled before it is unzipped.
      const std::string clear = Xor(s.body, kBundle);
      return s.path == c.path && (c.gzip ? Gunzip(clear) : clear) == c.plain;
    });
    ASSERT_NE(it, seen.end()) << "no request at " << c.path << " carries the expected message";
    const auto header = [&](const char* name) {
      auto h = it->headers.find(name);
      return h == it->headers.end() ? std::string("<none>") : h->second;
    };
    EXPECT_EQ(header("x-qmt-bid"), kBundle);
    EXPECT_EQ(header("x-qmt-nid"), kNid);
    // The digest runs over the final body followed by the request id. Signing must come after
    // compression and scrambling, as a change to the body afterwards would no longer match.
    EXPECT_EQ(header("x-qmt-sn"), Md5Hex(it->body + kNid)) << "signed over the scrambled bytes";
    EXPECT_EQ(header("content-encoding"), c.gzip ? "gzip" : "<none>");
    if (c.gzip) {
      const std::string clear = Xor(it->body, kBundle);
      // A gzip stream starts with 1f 8b, and 08 names the deflate method.
      EXPECT_EQ(clear.substr(0, 3), std::string("\x1f\x8b\x08", 3)) << "one gzip member";
    }
  }
}

// These checks run inside the call itself, so the callback is invoked before the call returns.
TEST_F(RequestTest, MissingValuesAreReportedInOrderAndNothingIsSent) {
  struct Case {
    const char* name;
    std::function<void(QvRaninSDK&)> setUp;
    std::function<void(QvRaninSDK&, larder::ranking::onBoolCallback)> send;
    int code;
    std::string message;
  };
  // Fits a three-argument callback to calls that also deliver a result, whatever its type. The
  // callback is copied into the lambda, since the reference passed in need not outlive this call.
  const auto asBool = [](const larder::ranking::onBoolCallback& cb) {
    return [cb](bool ok, int code, const std::string& m, const auto& /*result*/) { cb(ok, code, m); };
  };
  // The region case leaves the board empty as well, so getting 203 and not 204 proves which check
  // comes first.
  const Case cases[] = {
      {"no bundle id before Init", [](QvRaninSDK& c) { c.setBundleId(""); },
       [&](QvRaninSDK& c, const auto& cb) { c.FetchRanking("levellist", 0, 99, asBool(cb)); }, 201,
       "bundle_id不能为空"},
      {"region is checked before the board", [](QvRaninSDK& c) { c.setUserGeo(""); },
       [&](QvRaninSDK& c, const auto& cb) { c.FetchRanking("", 0, 99, asBool(cb)); }, 203, "userGeo不能为空"},
      {"no board", nullptr, [&](QvRaninSDK& c, const auto& cb) { c.FetchRanking("", 0, 99, asBool(cb)); }, 204,
       "ranking_id不能为空"},
      {"no user id given or stored", [](QvRaninSDK& c) { c.setUserId(""); },
       [](QvRaninSDK& c, const auto& cb) { c.CommitRankingScore("starlist", {1}, "", cb); }, 205, "user_id不能为空"},
      {"no scores", nullptr, [](QvRaninSDK& c, const auto& cb) { c.CommitRankingScore("starlist", {}, "", cb); }, 206,
       "scores不能为空"},
      {"no activity", nullptr, [&](QvRaninSDK& c, const auto& cb) { c.FetchActivity("", asBool(cb)); }, 202,
       "activity_id不能为空"},
      {"no room", nullptr, [&](QvRaninSDK& c, const auto& cb) { c.FetchActivityRoom("act", "", asBool(cb)); }, 207,
       "room_id不能为空"},
      {"join needs a user", [](QvRaninSDK& c) { c.setUserId(""); },
       [&](QvRaninSDK& c, const auto& cb) { c.JoinActivity("act", int64_t{0}, "", 1, "", asBool(cb)); }, 205,
       "user_id不能为空"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QvRaninSDK fresh;
    fresh.SetUrls(client->Urls());
    fresh.setTaskHost(host);
    fresh.Init(kBundle, "user-1", "global");
    // Runs after Init, so it blanks one value that Init stored and leaves the others valid. Cases
    // with a null setUp go wrong through their arguments alone.
    if (c.setUp) c.setUp(fresh);
    int calls = 0;
    c.send(fresh, [&](bool ok, int code, const std::string& message) {
      ++calls;
      EXPECT_FALSE(ok);
      EXPECT_EQ(code, c.code);
      EXPECT_EQ(message, c.message);
    });
    // No frame has run since the call, so a report put off to a later frame would count as 0 here.
    EXPECT_EQ(calls, 1) << "told at once, in the caller's frame";
  }
  // A join does not look at the region; a request without a task host is not sent and never answered.
  client->setUserGeo("");
  client->JoinActivity("act", int64_t{0}, "", 1, "", nullptr);
  QvRaninSDK hostless;
  // Addresses and identity are both set, which leaves the absent task host as the only reason for
  // not sending.
  hostless.SetUrls(client->Urls());
  hostless.Init(kBundle, "user-1", "global");
  bool answered = false;
  hostless.FetchRanking("levellist", 0, 99, [&](bool, int, const std::string&, const auto&) { answered = true; });
  // The condition never holds, so frames run for the full 0.3 seconds and a request sent by
  // mistake has time to show up.
  RunFramesUntil(world, [] { return false; }, 0.3);
  const auto seen = server.Requests();
  // The server is shared with the refused cases above, so a total of one also shows that none of
  // them sent anything.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/v2/a/join");
  EXPECT_FALSE(answered);
}

TEST(RequestSigningTest, PiecesAgreeWithKnownValues) {
  // RFC 1321's test suite: the digest runs over value then request id.
  EXPECT_EQ(SignTools::getMD5Byte("a", "bc"), "900150983cd24fb0d6963f7d28e17f72");
  // Splitting the text elsewhere gives the digest of the joined text, so no separator goes between
  // value and id.
  EXPECT_EQ(SignTools::getMD5Byte("message ", "digest"), "f96b697d7cb7938d525a2f31aaf161d0");
  // The id alone is not hashed: an empty value gives an empty signature.
  EXPECT_EQ(SignTools::getMD5Byte("", "nid"), "") << "an empty body signs as nothing";

  std::string data = "\x01\x02\x03\x04\x05";
  // Works in place and repeats the key: 01^61, 02^62, 03^61, 04^62, 05^61 give 60 60 62 66 64. A
  // second pass with the same key restores the data.
  SignTools::simple_xor(data, "ab");
  EXPECT_EQ(data, std::string("\x60\x60\x62\x66\x64"));
  SignTools::simple_xor(data, "ab");
  EXPECT_EQ(data, "\x01\x02\x03\x04\x05");
  std::string shortData = "xy";
  // With a key longer than the data only its first two bytes are used, and the length stays 2. The
  // result is returned as well as written in place.
  EXPECT_EQ(SignTools::simple_xor(shortData, "a long key"), Xor("xy", "a long key"));

  const std::string big(5000, 'z');
  // A run of one letter would shrink greatly, yet it comes back unchanged: size alone decides, and
  // 1024 is still plain.
  EXPECT_EQ(SignTools::compress(std::string(1024, 'z')), std::string(1024, 'z'));
  // Checked by unzipping, because the exact compressed bytes depend on the compressor.
  EXPECT_EQ(Gunzip(SignTools::compress(big)), big);
}

}  // namespace
