// LightningChallengeRecords keeps the one-hour star race against four rivals, at most one a day: while it runs,
// every star the player earns counts and pulls each rival along by a drawn share, and the rivals grow with the
// passing time; when the hour is over the standings freeze, and a player placed first is paid the whole reward
// list of the schedule row. The first check of a new day wipes the record. Held by the record manager as
// lightningChallenge; the star record feeds it.
#pragma once

#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/liveops/activity_json.h"
#include "data/records/liveops/npc.h"
#include "data/records/liveops/race_record.h"
#include "data/records/liveops/race_rules.h"

namespace engine {
class Random;
}

namespace larder {

class LightningChallengeRecords : public StarRaceRecord {
  LARDER_RECORD(LightningChallengeRecords)

 public:
  static constexpr std::string_view KEY = "LightningChallenge";
  static constexpr std::string_view kActivityId = "7";
  static constexpr int kRivals = 4;
  static constexpr double kRunSeconds = 3600;

  bool isAddNpc = false;

  std::shared_ptr<ActivityJson> GetActivityJson() const override { return ActivityJson::Find(kActivityId); }
  std::string_view UnlockKey() const override { return KEY; }

  // The home entry after any change: a run past its hour ends, a due settlement is offered, and the start
  // pop-up once a day while idle. OnHomeStart unlocks first.
  HomeOffer Refresh(engine::Random& rng);
  HomeOffer OnHomeStart(int level, engine::Random& rng);

  void StartLightningChallenge(NpcList rivals);
  bool ShouldAutoPop() const;
  void MarkAutoPop();
  void MarkAddNpc();
  // Settles an ended run in one step: a winner is granted the reward list, and the settlement is marked. The
  // rewards granted (none below first place, or when nothing is due).
  std::vector<Tol> TakeReward();
  void Clear() override;
};

BOOST_DESCRIBE_STRUCT(LightningChallengeRecords, (StarRaceRecord), (isAddNpc))

}  // namespace larder
