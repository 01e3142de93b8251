/*
 * Turns each leaderboard or activity call into one protobuf request, and the answer into one call
 * of the caller's callback. AllSet first looks for an empty argument; if it finds one, the
 * callback hears of it at once and nothing is sent. Otherwise the call fills a wire message,
 * serializes it and gives the transport a handler. That handler can run long after the call has
 * returned, so it owns the callback and captures neither the client nor the arguments by
 * reference. Identity and URLs are read while the request is built, so they must be set before the
 * call.
 */
#include "ranking/client/qv_ranin_sdk.h"

#include <initializer_list>
#include <string_view>

#include <fmt/ranges.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "engine/log.h"
#include "framework/core/world_slot.h"
#include "ranking/client/rankinglist.pb.h"

namespace larder::ranking {

using engine::Log;

namespace {

// `value` is a reference, so a list of these is good only while its strings live. The callers
// build the list inside the AllSet call, from members and parameters that outlast it.
struct Required {
  int code;
  std::string_view field;
  const std::string& value;
};

// The views point at string literals and stay valid after the return. A code without a case gives
// an empty text, so a new check needs its message added here.
std::string_view MissingMessage(int code) {
  switch (code) {
    case codes::kNoBundleId:
      return "bundle_id不能为空";
    case codes::kNoActivityId:
      return "activity_id不能为空";
    case codes::kNoUserGeo:
      return "userGeo不能为空";
    case codes::kNoRankingId:
      return "ranking_id不能为空";
    case codes::kNoUserId:
      return "user_id不能为空";
    case codes::kNoScores:
      return "scores不能为空";
    case codes::kNoRoomId:
      return "room_id不能为空";
    default:
      return "";
  }
}

// Reports the first empty value to `fail` (with its code and message); true when every value is set.
template <class Fail>
bool AllSet(std::initializer_list<Required> checks, const Fail& fail) {
  // The order of the list decides what is reported: if bundle id and ranking id are both empty,
  // FetchRanking answers 201 and the ranking id is not mentioned. `fail` runs at most once.
  for (const Required& r : checks) {
    if (!r.value.empty()) continue;
    Log::Warning("参数不能为空 {} = {}", r.field, r.value);
    fail(r.code, std::string(MissingMessage(r.code)));
    return false;
  }
  return true;
}

// Takes the common base class, so one function serves all the request types.
std::string Serialize(const google::protobuf::MessageLite& message) {
  // Sized first, then written into exactly that many bytes.
  std::string bytes(message.ByteSizeLong(), '\0');
  message.SerializeToArray(bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

// The answer handling every result-carrying request shares: failure without bytes, success without data on
// 2001, else the read answer (or 204 when it does not read as `wireName`).
template <class T, class FailText, class OkText, class Read>
onWebRequestCallback OnAnswer(ResultCallback<T> callback, FailText failText, OkText okText, std::string_view wireName,
                              Read read) {
  // The handler outlives the call that builds it, so the callback is moved in and the helpers are
  // copied. `wireName` stays a view and therefore has to come from a string literal or something
  // that lives as long.
  return [callback = std::move(callback), failText, okText, wireName, read](const std::optional<std::string>& bytes,
                                                                            const std::string& error, int code) {
    // Leaves before `read`, so without a callback the answer is neither parsed nor logged.
    if (!callback) return;
    // The code goes through unchanged; only the text is shaped by `failText`.
    if (!bytes) {
      callback(false, code, failText(error, code), std::nullopt);
      return;
    }
    // Must come before `read`: the body is an empty string here, and protobuf accepts zero bytes
    // as a valid message full of defaults. FetchActivity would then hand out a result with 0 rooms
    // instead of no result.
    if (code == codes::kOkWithoutData) {
      callback(true, code, "http sucess", std::nullopt);
      return;
    }
    std::optional<T> result = read(*bytes);
    if (!result) {
      const std::string text = fmt::format("The answer does not read as {} ({} bytes)", wireName, bytes->size());
      Log::Error("{}", text);
      // Replaces the code that came with the body, so that a 200 whose body cannot be read does
      // not reach the caller as a success code.
      callback(false, codes::kUnreadable, text, std::nullopt);
      return;
    }
    callback(true, code, okText(error), result);
  };
}

// Reads the whole answer as `Wire` and converts it.
template <class Wire, class Convert>
auto Parsed(Convert convert) {
  // The return type is an optional of whatever `convert` returns. `wire` dies when this lambda
  // ends, so the converter must return something that owns its data, not a reference or view into
  // the message.
  return [convert](const std::string& bytes) -> std::optional<decltype(convert(std::declval<const Wire&>()))> {
    Wire wire;
    if (!wire.ParseFromString(bytes)) return std::nullopt;
    return convert(wire);
  };
}

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;

// It is constexpr so that the results can be case labels. A tag is the field number shifted left
// by 3, plus the wire type: field 2 gives 18 when length-delimited (type 2) and 16 as a varint
// (type 0).
constexpr uint32_t Tag(int field, WireFormatLite::WireType type) { return WireFormatLite::MakeTag(field, type); }

// One RankInfo, up to the end of the stream's current limit. Its texts are kept as the bytes that came, so an
// entry whose profile is not UTF-8 spoils its own row and not the page.
bool ReadRankInfo(CodedInputStream& in, QvRankingInfo& out) {
  // ReadTag returns 0 at the limit, but also on a zero or damaged tag. Both end the loop, and the
  // check after it tells them apart.
  while (const uint32_t tag = in.ReadTag()) {
    switch (tag) {
      case Tag(1, WireFormatLite::WIRETYPE_LENGTH_DELIMITED):
        if (!WireFormatLite::ReadBytes(&in, &out.user_id)) return false;
        break;
      // Packed form: one block holds all its scores, so the three bytes 5, 7, 9 give three scores.
      // The inner limit stops the reads at the end of the block. It has to be popped afterwards,
      // or the outer loop would take the end of the block for the end of the entry and miss the
      // fields behind it.
      case Tag(2, WireFormatLite::WIRETYPE_LENGTH_DELIMITED): {
        uint32_t length = 0;
        if (!in.ReadVarint32(&length)) return false;
        const CodedInputStream::Limit limit = in.PushLimit(static_cast<int>(length));
        while (in.BytesUntilLimit() > 0) {
          uint32_t score = 0;
          if (!in.ReadVarint32(&score)) return false;
          // Reverses the cast made in CommitRankingScore: a score of -5 travels as 4294967291 and
          // becomes -5 again here.
          out.scores.push_back(static_cast<int>(score));
        }
        in.PopLimit(limit);
        break;
      }
      // Unpacked form, with a tag before each score. Protobuf readers are expected to accept both
      // forms; if an entry mixes them, the scores are appended in order of arrival.
      case Tag(2, WireFormatLite::WIRETYPE_VARINT): {
        uint32_t score = 0;
        if (!in.ReadVarint32(&score)) return false;
        out.scores.push_back(static_cast<int>(score));
        break;
      }
      case Tag(3, WireFormatLite::WIRETYPE_LENGTH_DELIMITED):
        if (!WireFormatLite::ReadBytes(&in, &out.extends_info)) return false;
        break;
      default:
        // Also reached by a known field number with another wire type. Skipping lets fields be
        // added to the message without breaking this reader.
        if (!WireFormatLite::SkipField(&in, tag)) return false;
    }
  }
  // False when the loop stopped at a bad tag instead of at the end of the entry.
  return in.ConsumedEntireMessage();
}

// A FetchRankingResp read entry by entry: only the first `keep` entries are converted and the rest are stepped
// over unread, so an answer longer than the places asked for costs no more than those places. `entries` counts
// them all.
std::optional<std::vector<QvRankingInfo>> ReadRankingPage(const std::string& bytes, size_t keep, size_t& entries) {
  CodedInputStream in(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
  std::vector<QvRankingInfo> list;
  // `keep` follows from the range the caller asked for, so the reservation is capped: 10 places
  // reserve 10, 5000 places reserve 128 and the vector grows only if more entries really arrive.
  list.reserve(std::min<size_t>(keep, 128));
  entries = 0;
  while (const uint32_t tag = in.ReadTag()) {
    if (tag != Tag(1, WireFormatLite::WIRETYPE_LENGTH_DELIMITED)) {
      if (!WireFormatLite::SkipField(&in, tag)) return std::nullopt;
      continue;
    }
    // Counted before the `keep` test, so the log can show, say, 300 items of which 10 were kept.
    ++entries;
    uint32_t length = 0;
    if (!in.ReadVarint32(&length)) return std::nullopt;
    // Of a surplus entry only the length is read and its content is not checked. A length that
    // runs past the data still makes the page unreadable.
    if (list.size() >= keep) {
      if (!in.Skip(static_cast<int>(length))) return std::nullopt;
      continue;
    }
    // Confines ReadRankInfo to this entry, and the pop below reopens the stream for the next one.
    // A failed entry rejects the whole page, so the early return needs no pop.
    const CodedInputStream::Limit limit = in.PushLimit(static_cast<int>(length));
    if (!ReadRankInfo(in, list.emplace_back())) return std::nullopt;
    in.PopLimit(limit);
  }
  // A page without entries is valid and gives an empty list; data that stops at a bad tag gives no
  // list at all.
  if (!in.ConsumedEntireMessage()) return std::nullopt;
  return list;
}

// Used by the activity calls, which pass the transport's text on as it is. The two differ only in
// the signatures OnAnswer needs; the code is ignored because the callback receives it separately.
const auto kErrorText = [](const std::string& error, int /*code*/) { return error; };
const auto kSameText = [](const std::string& error) { return error; };

}  // namespace

QvRaninSDK& QvRaninSDK::Of(engine::World& world) { return WorldSlot<QvRaninSDK>::Of(world); }

// Empty parts do not fail here. They show up later, when a call that needs them answers 201, 203
// or 205.
void QvRaninSDK::Init(std::string bundleId, std::string userId, std::string userGeo) {
  setBundleId(std::move(bundleId));
  setUserId(std::move(userId));
  setUserGeo(std::move(userGeo));
}

void QvRaninSDK::FetchRanking(const std::string& rankingId, int start, int end, onFetchRankingCallback callback) {
  // Holds `callback` by reference, so it may only be used before the callback is moved into the
  // handler below. AllSet calls it synchronously, within this call.
  const auto fail = [&](int code, const std::string& message) {
    if (callback) callback(false, code, message, std::nullopt);
  };
  if (!AllSet({{codes::kNoBundleId, "bundle_id", transport_.bundle_id},
               {codes::kNoUserGeo, "user_geo", transport_.userGeo},
               {codes::kNoRankingId, "ranking_id", rankingId}},
              fail)) {
    return;
  }
  // Clamped before the request and `keep` use it, so both agree: -5 to 9 asks for places 0 to 9
  // and keeps 10 entries. A range of 20 to 10 keeps none. The count is made in 64 bits because 0
  // to 2147483647 is one place more than an int can hold.
  start = std::max(start, 0);
  wire::FetchRankingReq req;
  req.set_bundle_id(transport_.bundle_id);
  req.set_ranking_id(rankingId);
  req.set_user_geo(transport_.userGeo);
  req.set_start(static_cast<uint32_t>(start));
  req.set_end(static_cast<uint32_t>(end));
  Log::Info(" FetchRanking ranking_id = {} start = {} end = {}", rankingId, start, end);
  // The places asked for are all that is kept of the answer, however long it is.
  const auto keep = static_cast<size_t>(std::max<int64_t>(0, int64_t{end} - start + 1));
  // The failure text joins the transport's text and the code without a separator: "timeout" with
  // 4000 reads "FetchRanking error :timeout4000". The success text is fixed.
  transport_.IEWebRequest(
      urls_.GetRankingUrlAction(TAction::FETCH_RANKING), Serialize(req),
      OnAnswer<std::vector<QvRankingInfo>>(
          std::move(callback),
          [](const std::string& error, int code) { return fmt::format("FetchRanking error :{}{}", error, code); },
          [](const std::string&) { return std::string("FetchRanking sucess"); }, "FetchRankingResp",
          [keep](const std::string& bytes) {
            size_t entries = 0;
            auto list = ReadRankingPage(bytes, keep, entries);
            if (list) Log::Info(" 查询榜单数据 返回结果 {} items, {} kept", entries, list->size());
            return list;
          }));
}

void QvRaninSDK::CommitRankingScore(const std::string& rankingId, const std::vector<int>& scores,
                                    const std::string& extendsInfo, onBoolCallback callback) {
  // The empty user id makes the full form fall back to the stored one.
  CommitRankingScore(std::string(), rankingId, scores, extendsInfo, std::move(callback));
}

void QvRaninSDK::CommitRankingScore(const std::string& userId, const std::string& rankingId,
                                    const std::vector<int>& scores, const std::string& extendsInfo,
                                    onBoolCallback callback) {
  const auto fail = [&](int code, const std::string& message) {
    if (callback) callback(false, code, message);
  };
  // Chosen before the checks, so 205 is reported only when both the argument and the stored id are
  // empty.
  const std::string& user = userId.empty() ? transport_.userId : userId;
  if (!AllSet({{codes::kNoBundleId, "bundle_id", transport_.bundle_id},
               {codes::kNoUserGeo, "user_geo", transport_.userGeo},
               {codes::kNoRankingId, "ranking_id", rankingId},
               {codes::kNoUserId, "user_id", user}},
              fail)) {
    return;
  }
  // Not a string, so AllSet cannot check it. Coming last, it reports 206 only once the identity
  // and the ranking id are known to be set.
  if (scores.empty()) {
    Log::Warning("参数不能为空  scores = {}", scores);
    fail(codes::kNoScores, std::string(MissingMessage(codes::kNoScores)));
    return;
  }
  wire::RankingScoreCommitReq req;
  req.set_bundle_id(transport_.bundle_id);
  req.set_ranking_id(rankingId);
  req.set_user_id(user);
  req.set_user_geo(transport_.userGeo);
  // Negative scores wrap to large unsigned values; ReadRankInfo casts them back.
  for (int s : scores) req.add_score(static_cast<uint32_t>(s));
  req.set_extends_info(extendsInfo);
  Log::Info(" CommitRankingScore ranking_id = {} user_id = {}", rankingId, user);
  // Does not use OnAnswer, because this callback has no result parameter and the body is not
  // parsed: having bytes is enough for success.
  transport_.IEWebRequest(
      urls_.GetRankingUrlAction(TAction::COMMIT_RANKING_SCORE), Serialize(req),
      [callback = std::move(callback)](const std::optional<std::string>& bytes, const std::string& error, int code) {
        if (!callback) return;
        if (!bytes) {
          callback(false, code, error);
        } else if (code == codes::kOkWithoutData) {
          callback(true, code, "http sucess");
        } else {
          callback(true, code, error);
        }
      });
}

void QvRaninSDK::FetchActivity(const std::string& activityId, onFetchActivityCallback callback) {
  const auto fail = [&](int code, const std::string& message) {
    if (callback) callback(false, code, message, std::nullopt);
  };
  // Like the other activity calls, this one neither checks nor sends the region; an empty userGeo
  // stops only the leaderboard calls.
  if (!AllSet(
          {{codes::kNoBundleId, "bundle_id", transport_.bundle_id}, {codes::kNoActivityId, "activity_id", activityId}},
          fail)) {
    return;
  }
  wire::FetchActivityReq req;
  req.set_bundle_id(transport_.bundle_id);
  req.set_activity_id(activityId);
  Log::Info(" FetchActivity activity_id = {}", activityId);
  transport_.IEWebRequest(
      urls_.GetActivityUrlAction(TAction::FETCH_ACTIVITY), Serialize(req),
      OnAnswer<QvFetchActivityResp>(std::move(callback), kErrorText, kSameText, "FetchActivityResp",
                                    Parsed<wire::FetchActivityResp>([](const wire::FetchActivityResp& resp) {
                                      QvFetchActivityResp r;
                                      r.room_nums = static_cast<int>(resp.room_nums());
                                      r.room_weight = static_cast<int>(resp.room_weight());
                                      Log::Info(" 查询活动榜单数据 返回结果 room_nums = {} room_weight:{}", r.room_nums,
                                                r.room_weight);
                                      return r;
                                    })));
}

void QvRaninSDK::JoinActivity(const std::string& userId, int active, const std::string& activityId, int weight,
                              int64_t endTime, const std::string& extendsInfo, int progress, const std::string& roomId,
                              int64_t score, const std::string& tag, onJoinActivityCallback callback) {
  const auto fail = [&](int code, const std::string& message) {
    if (callback) callback(false, code, message, std::nullopt);
  };
  const std::string& user = userId.empty() ? transport_.userId : userId;
  // The room id is not among the checks: joining without one is allowed, while FetchActivityRoom
  // answers 207 for it.
  if (!AllSet({{codes::kNoBundleId, "bundle_id", transport_.bundle_id},
               {codes::kNoActivityId, "activity_id", activityId},
               {codes::kNoUserId, "user_id", user}},
              fail)) {
    return;
  }
  wire::JoinActivityReqV2 req;
  req.set_bundle_id(transport_.bundle_id);
  req.set_user_id(user);
  req.set_activity_id(activityId);
  req.set_end_time(static_cast<uint64_t>(endTime));
  req.set_weight(static_cast<uint32_t>(weight));
  req.set_active(static_cast<uint32_t>(active));
  req.set_extends_info(extendsInfo);
  req.set_progress(static_cast<uint32_t>(progress));
  req.set_score(static_cast<uint64_t>(score));
  // An empty tag or room id is left out of the request instead of being set to an empty string.
  if (!tag.empty()) req.set_tag(tag);
  if (!roomId.empty()) req.set_room_id(roomId);
  // `extendsInfo` is free text, so it goes through LogSafe to keep the entry on one line.
  Log::Info(
      " JoinActivity user_id = {} activity_id = {} weight = {} end_time = {} active = {} extends_info = {} "
      "progress = {} room_id = {}",
      user, activityId, weight, endTime, active, LogSafe(extendsInfo), progress, roomId);
  transport_.IEWebRequest(urls_.GetActivityUrlAction(TAction::JOIN_ACTIVITY), Serialize(req),
                          OnAnswer<std::string>(std::move(callback), kErrorText, kSameText, "JoinActivityResp",
                                                Parsed<wire::JoinActivityResp>([](const wire::JoinActivityResp& resp) {
                                                  // The lambda's deduced return type is a plain
                                                  // std::string, so the room id is copied out before
                                                  // the message is destroyed.
                                                  return resp.room_id();
                                                })));
}

void QvRaninSDK::JoinActivity(const std::string& activityId, int64_t endTime, const std::string& extendsInfo,
                              int progress, const std::string& roomId, onJoinActivityCallback callback) {
  // `progress` is passed twice, as progress and as score: a progress of 7 also submits a score of
  // 7. The other short forms do the same.
  JoinActivity(std::string(), 0, activityId, 1, endTime, extendsInfo, progress, roomId, progress, std::string(),
               std::move(callback));
}

void QvRaninSDK::JoinActivity(const std::string& activityId, int weight, int64_t endTime,
                              const std::string& extendsInfo, int progress, const std::string& roomId,
                              onJoinActivityCallback callback) {
  // Differs from the form above only by the int before `endTime`, so the number of arguments
  // selects the overload.
  JoinActivity(std::string(), 0, activityId, weight, endTime, extendsInfo, progress, roomId, progress, std::string(),
               std::move(callback));
}

void QvRaninSDK::JoinActivity(int active, const std::string& activityId, int weight, int64_t endTime,
                              const std::string& extendsInfo, int progress, const std::string& roomId,
                              onJoinActivityCallback callback) {
  // The leading int is `active`; the user id is still the stored one.
  JoinActivity(std::string(), active, activityId, weight, endTime, extendsInfo, progress, roomId, progress,
               std::string(), std::move(callback));
}

void QvRaninSDK::JoinActivity(const std::string& userId, const std::string& activityId, int64_t endTime,
                              const std::string& extendsInfo, int progress, const std::string& roomId,
                              onJoinActivityCallback callback) {
  // A leading string before the activity id is the user id; if empty, the full form replaces it
  // with the stored one.
  JoinActivity(userId, 0, activityId, 1, endTime, extendsInfo, progress, roomId, progress, std::string(),
               std::move(callback));
}

void QvRaninSDK::FetchActivityRoom(const std::string& activityId, const std::string& roomId,
                                   onFetchActivityRoomCallback callback) {
  const auto fail = [&](int code, const std::string& message) {
    if (callback) callback(false, code, message, std::nullopt);
  };
  // With several values missing, the order is 201, 202, 207.
  if (!AllSet({{codes::kNoBundleId, "bundle_id", transport_.bundle_id},
               {codes::kNoActivityId, "activity_id", activityId},
               {codes::kNoRoomId, "room_id", roomId}},
              fail)) {
    return;
  }
  wire::FetchActivityRoomReq req;
  req.set_bundle_id(transport_.bundle_id);
  req.set_activity_id(activityId);
  req.set_room_id(roomId);
  Log::Info(" FetchActivity activity_id = {} room_id = {}", activityId, roomId);
  transport_.IEWebRequest(urls_.GetActivityUrlAction(TAction::FETCH_ACTIVITY_ROOM), Serialize(req),
                          OnAnswer<std::vector<QvActivtyRoomInfo>>(
                              std::move(callback), kErrorText, kSameText, "FetchActivityRoomResp",
                              Parsed<wire::FetchActivityRoomResp>([](const wire::FetchActivityRoomResp& resp) {
                                std::vector<QvActivtyRoomInfo> list;
                                // An answer without members is still a success, with an empty list
                                // as its result.
                                for (const wire::ActivityRoomInfo& info : resp.activity_room_info()) {
                                  QvActivtyRoomInfo& item = list.emplace_back();
                                  item.user_id = info.user_id();
                                  item.extends_info = info.extends_info();
                                  // Both texts in the item come from the answer, so a line break
                                  // in a member's profile must not split the log entry.
                                  Log::Info(" 查询活动房间数据 返回结果 item = {}", LogSafe(item.toString()));
                                }
                                return list;
                              })));
}

void QvRaninSDK::FetchActivityHistoryTop(const std::string& activityId, onFetchActivityHistoryTopCallback callback) {
  const auto fail = [&](int code, const std::string& message) {
    if (callback) callback(false, code, message, std::nullopt);
  };
  // Needs no user id: the request names only the bundle and the activity.
  if (!AllSet(
          {{codes::kNoBundleId, "bundle_id", transport_.bundle_id}, {codes::kNoActivityId, "activity_id", activityId}},
          fail)) {
    return;
  }
  wire::ActivityHistoryTopReq req;
  req.set_bundle_id(transport_.bundle_id);
  req.set_activity_id(activityId);
  Log::Info(" GetActivityHistoryTop activity_id = {}", activityId);
  transport_.IEWebRequest(urls_.GetActivityUrlAction(TAction::FETCH_TOP_HISTORY), Serialize(req),
                          OnAnswer<std::vector<QvRanking::Infos::QvHistoryRankingInfo>>(
                              std::move(callback), kErrorText, kSameText, "ActivityHistoryTopResp",
                              Parsed<wire::ActivityHistoryTopResp>([](const wire::ActivityHistoryTopResp& resp) {
                                std::vector<QvRanking::Infos::QvHistoryRankingInfo> list;
                                for (const wire::HistoryRankingInfo& info : resp.list()) {
                                  QvRanking::Infos::QvHistoryRankingInfo& item = list.emplace_back();
                                  item.end_time = static_cast<int64_t>(info.end_time());
                                  // Copies the names, because the message they belong to is gone
                                  // once the converter has returned.
                                  item.player_list.assign(info.player_list().begin(), info.player_list().end());
                                  Log::Info(" 获取名人堂数据 返回结果 item = {}", LogSafe(item.toString()));
                                }
                                return list;
                              })));
}

}  // namespace larder::ranking
