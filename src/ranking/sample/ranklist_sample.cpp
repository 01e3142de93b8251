/*
 * Runs one client call for each button and writes what comes back as log lines. An operation reads
 * the inputs at the moment of the press, gets the client from Client(), which makes it on first
 * use, and passes a callback wrapped by Guarded. The operations share roomid: addActivity stores
 * it when a join succeeds, while commitActivitySroce and queryActiySroce send it, so a join has to
 * succeed before they name a room.
 */
#include "ranking/sample/ranklist_sample.h"

#include <charconv>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/canvas/text_input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "ranking/client/qv_ranin_sdk.h"

namespace larder::ranking {

namespace {

// Answers may come after the sample scene has gone; they then write nowhere.
template <class F>
auto Guarded(RanklistSample& sample, F f) {
  // The generic argument list lets one wrapper fit callbacks of different signatures. The
  // reference is tested at the time of the answer, and the wrapped function gets the sample as its
  // first argument, so it needs no capture of its own.
  return [self = engine::Ref<RanklistSample>(&sample), f](const auto&... args) {
    if (self) f(*self, args...);
  };
}

}  // namespace

std::string RanklistSample::Input(const engine::Ref<engine::TextInput>& input) const {
  // An input that was never set or has gone reads as empty text.
  return input ? input->Text() : std::string();
}

int64_t RanklistSample::Score() const {
  const std::string text = Input(inpitscore);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "250" gives 250 and "-5" gives -5, but "12a" stops early and
  // gives 0. So do a leading blank or plus sign, which from_chars does not take, and a value too
  // large for 64 bits.
  return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

void RanklistSample::Line(const std::string& line) const {
  // The line is passed as an argument, not as the format, so braces in an answer are not read as
  // placeholders.
  engine::Log::Info("{}", LogSafe(line));
  if (onLine) onLine(line);
}

QvRaninSDK& RanklistSample::Client() {
  if (!client_) {
    // A client of its own, reaching the game's service: nothing is set up until init, and the game's identity
    // is neither seen nor changed here.
    client_ = std::make_unique<QvRaninSDK>();
    // The addresses are handed over once, when the client is made; later calls of Client() do not
    // ask for them again.
    client_->SetUrls(QvRaninSDK::Of(GetWorld()).Urls());
  }
  return *client_;
}

void RanklistSample::init() {
  Line("初始化");
  QvRaninSDK& client = Client();
  client.setTaskHost(this);
  // The other operations also create the client when needed, but only this one initialises it,
  // with the test identity rather than the user id input.
  client.Init(testBundleId, testUserId, testGeo);
}

void RanklistSample::addActivity() {
  Line("添加活动");
  QvRaninSDK& client = Client();
  client.setUserId(Input(inputUserid));
  // roomid goes out as the last successful join left it: empty on the first press, the joined room
  // on a later one.
  client.JoinActivity(Input(inputUserid), 1, Input(inputActivityId), 1, 1711746171, "extends_info", 100, roomid,
                      Score(), "us",
                      Guarded(*this, [](RanklistSample& s, bool ok, int code, const std::string& message,
                                        const std::optional<std::string>& room) {
                        // The room may be missing from an answer; an empty string then stands in,
                        // so both log lines can be put together.
                        const std::string id = room.value_or("");
                        if (ok) {
                          s.Line("加入活动房间并提交活动分值数据成功" + id);
                          // Set only on success, so a failed join leaves the earlier room in place
                          // for the calls that send it.
                          s.roomid = id;
                        } else {
                          s.Line(fmt::format("加入活动房间并提交活动分值数据失败{}{}{}", code, message, id));
                        }
                      }));
}

void RanklistSample::commitActivitySroce() {
  Line("提交活动分值信息");
  QvRaninSDK& client = Client();
  client.setUserId(Input(inputUserid));
  // Uses the same client call as addActivity, with other values in the fourth and fifth arguments.
  // The room in the answer is only logged here; roomid stays as it was.
  client.JoinActivity(
      Input(inputUserid), 1, Input(inputActivityId), 0, 0, "extends_info", 100, roomid, Score(), "us",
      Guarded(*this, [](RanklistSample& s, bool ok, int code, const std::string& message,
                        const std::optional<std::string>& room) {
        const std::string id = room.value_or("");
        s.Line(ok ? "提交活动分值数据成功" + id : fmt::format("提交活动分值数据失败{}{}{}", code, message, id));
      }));
}

void RanklistSample::queryActiyRoom() {
  Line("查询房间信息成功");
  Client().FetchActivity(Input(inputActivityId),
                         Guarded(*this, [](RanklistSample& s, bool ok, int /*code*/, const std::string& /*message*/,
                                           const std::optional<QvFetchActivityResp>& result) {
                           // Both are tested, since reading the members of an empty optional would
                           // be undefined.
                           if (ok && result) {
                             s.Line(fmt::format("查询房间信息成功{}{}", result->room_nums, result->room_weight));
                           } else {
                             s.Line("查询房间信息失败");
                           }
                         }));
}

void RanklistSample::queryHistory() {
  Line("查询名人堂列表信息");
  Client().FetchActivityHistoryTop(
      Input(inputActivityId),
      Guarded(*this, [](RanklistSample& s, bool /*ok*/, int /*code*/, const std::string& /*message*/,
                        const std::optional<std::vector<QvRanking::Infos::QvHistoryRankingInfo>>& list) {
        // Without a list nothing more is logged, whatever the code says; a list that is present
        // but empty still gets its line.
        if (!list) return;
        std::vector<std::string> items;
        for (const auto& item : *list) items.push_back(item.toString());
        // fmt/ranges.h makes the vector printable: two entries come out as ["a", "b"], none as [].
        s.Line(fmt::format("查询名人堂列表成功{}", items));
      }));
}

void RanklistSample::queryActiySroce() {
  Line("查询活动排行榜");
  Client().FetchActivityRoom(
      Input(inputActivityId), roomid,
      Guarded(*this, [](RanklistSample& s, bool ok, int code, const std::string& message,
                        const std::optional<std::vector<QvActivtyRoomInfo>>& /*list*/) {
        // Only the outcome, code and message are logged; the members in the list are not.
        s.Line(fmt::format("{}{}{}", ok ? "查询活动排行榜成功" : "查询活动排行榜失败", code, message));
      }));
}

void RanklistSample::submitSroce() {
  // Counted up before use, so the presses submit as testUser1, testUser2 and so on; a failed
  // submission uses up its number too. The user id and score inputs are not read here.
  ++i;
  constexpr const char* kProfile =
      R"({"country":"us","headPortraitId":8,"name":"test1111","featherCount":0,"level":128,"nameIndex":0,)"
      R"("headFramId":1,"teamIconId":"","teamName":""})";
  Client().CommitRankingScore(fmt::format("testUser{}", i), Input(inputRankingid), {500, 0}, kProfile,
                              Guarded(*this, [](RanklistSample& s, bool ok, int code, const std::string& message) {
                                s.Line(ok ? fmt::format("提交固定榜分值信息成功{} code:{}", message, code)
                                          : std::string("提交固定榜分值信息失败"));
                              }));
}

void RanklistSample::querySroce() {
  Line("查询固定榜分值信息");
  Client().FetchRanking(Input(inputRankingid), 0, 100,
                        Guarded(*this, [](RanklistSample& s, bool ok, int /*code*/, const std::string& /*message*/,
                                          const std::optional<std::vector<QvRankingInfo>>& list) {
                          if (!ok) {
                            s.Line("查询固定榜分值信息失败");
                            return;
                          }
                          if (!list) return;
                          // One line for each entry and a closing one: 20 entries write 21 lines,
                          // of which the on-screen log keeps the last 16.
                          for (const auto& item : *list) s.Line("查询固定榜分值信息成功" + item.toString());
                          s.Line("查询固定榜分值信息成功");
                        }));
}

}  // namespace larder::ranking
