// Npc is one entry of a race's standings: a simulated rival with a generated name and avatar, or the player's own
// entry that a standings list adds when it is built. The race records keep their rivals in saved lists and grow
// their scores by the steps below (wall-clock steps of 150 or 300 seconds, shares of the player's gains). Entries
// are shared: a ranking copies the list, not the entries, and writes each entry's place into it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/clock.h"
#include "framework/extensions/key_val.h"

namespace engine {
class Random;
}

namespace larder {

class Npc {
 public:
  std::string userName;
  std::string userIcon;
  int userStar = 0;
  std::string endTiming;
  bool isUser = false;
  bool pba = false;
  int rank = 0;
  bool isDel = false;
  int nid = 0;

  // A generated name (one of the six name lists) and an avatar drawn from `avatars` ("" when it is empty).
  static KeyVal RandomUser(engine::Random& rng, std::span<const std::string> avatars);
  static std::shared_ptr<Npc> CreateRandomNpc(engine::Random& rng, std::span<const std::string> avatars);
  static std::vector<std::shared_ptr<Npc>> CreateRandomNpcList(int listCount, engine::Random& rng,
                                                               std::span<const std::string> avatars);
  // The player's own entry with the stored name and avatar.
  static std::shared_ptr<Npc> CreateUser(int stars);

  void AddUserStar(int count) { userStar += count; }
  void AddUserStar(int count, int max);
  // Lowers a score above `max` (when `max` > 0) to `max`, then returns it.
  int GetUserStar(int max);
  bool AddWinCount(int count);
  int GetSort() const { return userStar * 10 + (isUser ? 1 : 0); }

  // Average `count` stars per 150 seconds, paid in one lump once more than 150 seconds have passed.
  bool AddTimeStar(int count);
  // One star per whole 300 seconds; the player's own entry never changes.
  bool CheckTime();
  // The same steps, counting only the time up to `until` (a race's end), which then becomes the stamp.
  bool CheckTimeUntil(engine::LocalTime until);
  void AddTimeStarNew(int count);
  void UpdateTime();
  bool HasTimeSpan() const { return !endTiming.empty(); }
  // Seconds since the stored time; an empty time is set to now and counts as zero.
  double GetTimeSpan();

  // Run-time attachments, never saved: an object of the race's (a rival's behaviour row), and whether a view
  // holds the rival back while it waits to appear.
  void SetUserObject(std::shared_ptr<void> object) { userObject = std::move(object); }
  bool HasUserObject() const { return userObject != nullptr; }
  // The attachment as T, null when none; it must have been attached as a T.
  template <class T>
  std::shared_ptr<T> GetUserObject() const {
    return std::static_pointer_cast<T>(userObject);
  }
  void SetWaiting(bool waiting) { isWaiting = waiting; }
  bool IsWaiting() const { return isWaiting; }

 private:
  std::shared_ptr<void> userObject;
  bool isWaiting = false;
};

BOOST_DESCRIBE_STRUCT(Npc, (), (userName, userIcon, userStar, endTiming, isUser, pba, rank, isDel, nid))

using NpcList = std::vector<std::shared_ptr<Npc>>;

// Sorts a copy of the entries by GetSort descending (stable: equal keys keep their order) and writes the places.
NpcList RankBySort(const NpcList& entries);

}  // namespace larder
