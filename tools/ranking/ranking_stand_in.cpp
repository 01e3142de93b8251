/*
 * Serves the ranking actions over HTTP from maps held in memory. The constructor registers one
 * handler per path through Route, which verifies and opens the body, parses it, and hands the
 * message on; handlers that return data send it back through Answer. All handlers share one State
 * and lock its mutex whenever they touch the boards or the rooms, because the server runs them on
 * several threads. Bind must succeed before Serve, which blocks its thread until Stop is called
 * from another one.
 */
#include "ranking_stand_in.h"

#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "ranking/client/rankinglist.pb.h"
#include "ranking/client/sign_tools.h"

namespace larder::ranking {

namespace {

// The body arrives gzipped and then scrambled, which the HTTP library would try, and fail, to gunzip; the
// pre-routing step moves the header out of its way under this name.
constexpr const char* kGzipMark = "X-Stand-In-Gzip";

// Inflates in 16 KiB steps and appends to `out`. The window setting 15 + 16 makes zlib accept the
// gzip wrapper only. Success needs the end of the stream, so a truncated body returns false, as
// does one that grows past `limit`; `out` may then hold part of the text.
bool Gunzip(const std::string& in, std::string& out, size_t limit) {
  z_stream zs{};
  if (inflateInit2(&zs, 15 + 16) != Z_OK) return false;
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
  zs.avail_in = static_cast<uInt>(in.size());
  char buffer[16384];
  int result = Z_OK;
  while (result == Z_OK) {
    zs.next_out = reinterpret_cast<Bytef*>(buffer);
    zs.avail_out = sizeof buffer;
    result = inflate(&zs, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - zs.avail_out);
    // The size is tested after each step, so `out` can pass the limit by one buffer at most before
    // the loop ends.
    if (out.size() > limit) result = Z_MEM_ERROR;
    if (result == Z_BUF_ERROR && zs.avail_in == 0) break;
  }
  inflateEnd(&zs);
  return result == Z_STREAM_END;
}

// One player's standing on a board. Once stored, `scores` is not empty, because a commit without a
// score is refused; the first score decides the rank and the others are just carried along.
struct Entry {
  std::vector<uint32_t> scores;
  std::string extendsInfo;
  uint64_t order = 0;  // earlier reaches first among equal scores
};

struct Room {
  std::vector<std::pair<std::string, std::string>> members;  // user id, extends_info
};

}  // namespace

struct RankingStandIn::State {
  httplib::Server server;
  std::mutex mutex;
  // (bundle id, leaderboard, region) -> user id -> entry
  std::map<std::tuple<std::string, std::string, std::string>, std::map<std::string, Entry>> boards;
  // (bundle id, activity) -> room id -> room
  std::map<std::pair<std::string, std::string>, std::map<std::string, Room>> rooms;
  // Grows by one for each new entry or raised score; its value becomes Entry::order, which settles
  // ties.
  uint64_t commits = 0;
};

namespace {

// Unscrambles and, where marked, gunzips a request that passed the signature check.
bool OpenBody(const httplib::Request& req, std::string& bundleId, std::string& plain) {
  bundleId = req.get_header_value("x-qmt-bid");
  const std::string nid = req.get_header_value("x-qmt-nid");
  const std::string sign = req.get_header_value("x-qmt-sn");
  if (bundleId.empty() || nid.empty() || sign.empty()) return false;
  // The signature covers the bytes as they were sent, so it is compared before the body is
  // unscrambled or inflated.
  if (SignTools::getMD5Byte(req.body, nid) != sign) return false;
  std::string body = req.body;
  SignTools::simple_xor(body, bundleId);
  if (req.get_header_value(kGzipMark) == "gzip") return Gunzip(body, plain, 1u << 20);
  plain = std::move(body);
  return true;
}

// Answers are scrambled with the caller's bundle id like the requests, but they are not gzipped.
void Answer(httplib::Response& res, const std::string& bundleId, const google::protobuf::MessageLite& message) {
  std::string bytes = message.SerializeAsString();
  SignTools::simple_xor(bytes, bundleId);
  res.status = 200;
  res.set_content(bytes, "application/octet-stream");
}

// Registers one action: the handler gets the bundle id and the parsed request, and fills the answer.
template <class Req, class Handle>
void Route(httplib::Server& server, const char* path, Handle handle) {
  server.Post(path, [handle](const httplib::Request& req, httplib::Response& res) {
    std::string bundleId, plain;
    // A missing header, a wrong signature or a body that does not inflate gives 403; a body that
    // opens but does not parse gives 400.
    if (!OpenBody(req, bundleId, plain)) {
      res.status = 403;
      return;
    }
    Req message;
    // The bundle id in the header unscrambled the body and keys the maps, so the one inside the
    // message has to agree with it.
    if (!message.ParseFromString(plain) || message.bundle_id() != bundleId) {
      res.status = 400;
      return;
    }
    handle(bundleId, message, res);
  });
}

}  // namespace

RankingStandIn::RankingStandIn() : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.server.set_payload_max_length(1u << 20);
  s.server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
    // The request object is the server's own, not a constant; only its header list changes here.
    auto& headers = const_cast<httplib::Request&>(req).headers;
    if (auto it = headers.find("Content-Encoding"); it != headers.end()) {
      // The value is copied first, because erasing the header invalidates the iterator.
      std::string value = it->second;
      headers.erase(it);
      headers.emplace(kGzipMark, value);
    }
    // Unhandled lets the request go on to its route.
    return httplib::Server::HandlerResponse::Unhandled;
  });

  Route<wire::RankingScoreCommitReq>(s.server, "/v1/r/commit", [&s](const std::string& bid, const auto& m, auto& res) {
    if (m.ranking_id().empty() || m.user_id().empty() || m.score().empty()) {
      res.status = 400;
      return;
    }
    const std::lock_guard lock(s.mutex);
    auto& board = s.boards[{bid, m.ranking_id(), m.user_geo()}];
    auto [it, fresh] = board.try_emplace(m.user_id());
    // `fresh` is tested first because a new entry has no scores yet and front() needs one. A lower
    // score changes nothing.
    if (fresh || m.score(0) >= it->second.scores.front()) {
      // An equal score refreshes the entry but keeps its place. If A commits 50 (order 1) and B
      // commits 50 (order 2), A committing 50 again still ranks first; after raising it to 60, A
      // gets order 3.
      if (fresh || m.score(0) > it->second.scores.front()) it->second.order = ++s.commits;
      it->second.scores.assign(m.score().begin(), m.score().end());
      it->second.extendsInfo = m.extends_info();
    }
    res.status = 200;  // the service answers a commit without a body
  });

  Route<wire::FetchRankingReq>(s.server, "/v1/r/fetch", [&s](const std::string& bid, const auto& m, auto& res) {
    wire::FetchRankingResp resp;
    {
      const std::lock_guard lock(s.mutex);
      // These point into the board itself, so the lock is held until the answer has been filled.
      std::vector<std::pair<const std::string*, const Entry*>> order;
      // A lookup with find leaves an unknown board uncreated and yields an empty ranking.
      if (auto b = s.boards.find({bid, m.ranking_id(), m.user_geo()}); b != s.boards.end()) {
        for (const auto& [user, entry] : b->second) order.emplace_back(&user, &entry);
      }
      std::ranges::sort(order, [](const auto& a, const auto& b) {
        const uint32_t sa = a.second->scores.front(), sb = b.second->scores.front();
        return sa != sb ? sa > sb : a.second->order < b.second->order;
      });
      // Places count from 0 and `end` is included: 0 to 9 gives up to ten players, and a start
      // beyond the last player gives none.
      for (size_t place = m.start(); place < order.size() && place <= m.end(); ++place) {
        wire::RankInfo* info = resp.add_userinfos();
        info->set_user_id(*order[place].first);
        for (uint32_t score : order[place].second->scores) info->add_scores(score);
        info->set_extends_info(order[place].second->extendsInfo);
      }
    }
    Answer(res, bid, resp);
  });

  Route<wire::JoinActivityReqV2>(s.server, "/v2/a/join", [&s](const std::string& bid, const auto& m, auto& res) {
    wire::JoinActivityResp resp;
    {
      const std::lock_guard lock(s.mutex);
      auto& rooms = s.rooms[{bid, m.activity_id()}];
      std::string roomId = m.room_id();
      if (roomId.empty()) roomId = "room-" + std::to_string(rooms.size() / 50 + 1);
      auto& members = rooms[roomId].members;
      // Joining a room twice updates the member's info and adds no second entry.
      auto it = std::ranges::find_if(members, [&](const auto& p) { return p.first == m.user_id(); });
      if (it == members.end()) {
        members.emplace_back(m.user_id(), m.extends_info());
      } else {
        it->second = m.extends_info();
      }
      resp.set_room_id(roomId);
    }
    Answer(res, bid, resp);
  });

  Route<wire::ActivityScoreCommitReq>(s.server, "/v2/a/commit", [&s](const std::string& bid, const auto& m, auto& res) {
    const std::lock_guard lock(s.mutex);
    auto& members = s.rooms[{bid, m.activity_id()}][m.room_id()].members;
    // Only a member already in the room is updated. A user who has not joined it is not added, and
    // the answer is 200 either way.
    for (auto& member : members) {
      if (member.first == m.user_id()) member.second = m.extends_info();
    }
    res.status = 200;
  });

  Route<wire::FetchActivityReq>(s.server, "/v2/a/fetch", [&s](const std::string& bid, const auto& m, auto& res) {
    wire::FetchActivityResp resp;
    {
      const std::lock_guard lock(s.mutex);
      resp.set_room_nums(static_cast<uint32_t>(s.rooms[{bid, m.activity_id()}].size()));
      resp.set_room_weight(1);
    }
    Answer(res, bid, resp);
  });

  Route<wire::FetchActivityRoomReq>(
      s.server, "/v2/a/fetchRoom", [&s](const std::string& bid, const auto& m, auto& res) {
        wire::FetchActivityRoomResp resp;
        {
          const std::lock_guard lock(s.mutex);
          // Members come out in the order they joined, since a repeated join updates them in
          // place.
          for (const auto& [user, info] : s.rooms[{bid, m.activity_id()}][m.room_id()].members) {
            wire::ActivityRoomInfo* member = resp.add_activity_room_info();
            member->set_user_id(user);
            member->set_extends_info(info);
          }
        }
        Answer(res, bid, resp);
      });

  // Past runs are not kept: the hall of fame is always empty here.
  Route<wire::ActivityHistoryTopReq>(
      s.server, "/v2/a/fetchTopHistory",
      [](const std::string& bid, const auto& /*m*/, auto& res) { Answer(res, bid, wire::ActivityHistoryTopResp()); });
}

// The destructor stops the server but does not wait for Serve, so the owner must join the serving
// thread before the object goes away.
RankingStandIn::~RankingStandIn() { Stop(); }

bool RankingStandIn::Bind(int port, int& bound) {
  if (port == 0) {
    bound = state_->server.bind_to_any_port("127.0.0.1");
    return bound > 0;
  }
  // The port is stored before the outcome is known, so `bound` means something only when this
  // returns true.
  bound = port;
  return state_->server.bind_to_port("127.0.0.1", port);
}

void RankingStandIn::Serve() { state_->server.listen_after_bind(); }

void RankingStandIn::Stop() { state_->server.stop(); }

}  // namespace larder::ranking
