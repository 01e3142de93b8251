/*
 * Creates race entries and moves their scores with the clock. The time steps share one stamp,
 * endTiming: each compares it with the present or a given end, and sets it again once it pays out.
 * Because the lists hold shared entries, a score or rank changed through one list shows in the
 * others that hold the same entry.
 */
#include "data/records/liveops/npc.h"

#include <cmath>

#include "data/records/names/player_names.h"
#include "data/records/record_env.h"
#include "data/records/record_mgr.h"
#include "engine/random.h"
#include "engine/stable_sort.h"

namespace larder {
namespace {

double SecondsSince(const std::string& stamp) {
  engine::LocalTime then;
  if (!engine::LocalTime::Parse(stamp, then)) return 0;
  return RecordEnv::Now().WholeSeconds() - then.seconds;
}

std::string NowText() { return RecordEnv::Now().Format(); }

}  // namespace

KeyVal Npc::RandomUser(engine::Random& rng, std::span<const std::string> avatars) {
  KeyVal kv;
  // The upper bound of Range is exclusive, so this draws lists 1 to 6, and the avatar index below
  // stays inside the span.
  kv.key = PlayerNames::Give(rng, rng.Range(1, 7));
  if (!avatars.empty()) kv.value = avatars[static_cast<size_t>(rng.Range(0, static_cast<int>(avatars.size())))];
  return kv;
}

std::shared_ptr<Npc> Npc::CreateRandomNpc(engine::Random& rng, std::span<const std::string> avatars) {
  auto npc = std::make_shared<Npc>();
  KeyVal user = RandomUser(rng, avatars);
  npc->userName = std::move(user.key);
  npc->userIcon = std::move(user.value);
  return npc;
}

NpcList Npc::CreateRandomNpcList(int listCount, engine::Random& rng, std::span<const std::string> avatars) {
  NpcList list;
  for (int i = 0; i < listCount; ++i) list.push_back(CreateRandomNpc(rng, avatars));
  return list;
}

std::shared_ptr<Npc> Npc::CreateUser(int stars) {
  auto npc = std::make_shared<Npc>();
  const RecordMgr* mgr = RecordMgr::Ins();
  npc->userName = mgr ? mgr->GetUserName("Player") : "Player";
  npc->userIcon = mgr ? mgr->GetUserAvatarName("UserAvatar") : "UserAvatar";
  npc->isUser = true;
  npc->userStar = stars;
  return npc;
}

void Npc::AddUserStar(int count, int max) { userStar = std::min(userStar + count, max); }

int Npc::GetUserStar(int max) {
  if (max > 0 && userStar > max) userStar = max;
  return userStar;
}

bool Npc::AddWinCount(int count) {
  userStar = std::min(userStar + count, 10);
  pba = count > 0;
  return false;
}

bool Npc::AddTimeStar(int count) {
  // The first call only starts the clock. It still returns true, because the new stamp has to be
  // saved.
  if (endTiming.empty()) {
    endTiming = NowText();
    return true;
  }
  const double elapsed = SecondsSince(endTiming);
  if (elapsed <= 150) return false;
  endTiming = NowText();
  // For a count of 15 after 400 seconds the rate is 0.1 star a second, which pays 40 stars.
  const float rate = static_cast<float>(count) / 150.0f;
  userStar += static_cast<int>(std::trunc(elapsed * static_cast<double>(rate)));
  return true;
}

bool Npc::CheckTime() { return CheckTimeUntil(RecordEnv::Now()); }

bool Npc::CheckTimeUntil(engine::LocalTime until) {
  if (isUser) return false;
  if (endTiming.empty()) endTiming = NowText();
  engine::LocalTime then;
  // An unreadable stamp counts as no time passed, and a stamp later than `until` gives a negative
  // span; neither pays.
  const double elapsed = engine::LocalTime::Parse(endTiming, then) ? until.WholeSeconds() - then.seconds : 0;
  if (elapsed <= 300) return false;
  endTiming = until.Format();
  // Whole steps only: 650 seconds give 2 stars, and the other 50 seconds are not carried over, as
  // the stamp is already at `until`.
  const int steps = static_cast<int>(elapsed / 300);
  userStar += steps;
  if (steps > 0 && userStar <= 10) pba = true;
  return true;
}

void Npc::AddTimeStarNew(int count) {
  userStar += count;
  endTiming = NowText();
}

void Npc::UpdateTime() { endTiming = NowText(); }

double Npc::GetTimeSpan() {
  if (endTiming.empty()) {
    endTiming = NowText();
    return 0;
  }
  return SecondsSince(endTiming);
}

NpcList RankBySort(const NpcList& entries) {
  NpcList sorted = entries;
  engine::StableSort(sorted, [](const auto& a, const auto& b) { return a->GetSort() > b->GetSort(); });
  // Ranks run from 1 without shared places; the player's extra point in GetSort puts 12 stars
  // (121) ahead of a rival's 12 (120).
  for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->rank = static_cast<int>(i) + 1;
  return sorted;
}

}  // namespace larder
