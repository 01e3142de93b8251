// StarRichListRecord keeps the star challenge: a timed race against 40 rivals in the stars the player wins. Each
// gain pulls the rivals along by drawn shares and the rivals also grow with time; once the end time has passed
// the ranking freezes and places 1 to 10 are each paid an item pack (the tol entry whose sm is the place). The
// first check of a new day wipes the record. Held by the record manager as starRichListRecord; the star record
// feeds it.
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

class StarRichListRecord : public StarRaceRecord {
  LARDER_RECORD(StarRichListRecord)

 public:
  static constexpr std::string_view KEY = "StarRichList";
  static constexpr std::string_view kActivityId = "10";
  static constexpr int kRivals = 40;
  static constexpr int kPaidPlaces = 10;

  bool isShowNpcAdd = false;
  bool isOvkStart = false;
  bool isAutoPop = false;

  std::shared_ptr<ActivityJson> GetActivityJson() const override { return ActivityJson::Find(kActivityId); }
  std::string_view UnlockKey() const override { return KEY; }
  // What the home scene does at its start: the unlock, then the end check (a run that outlasted its window ends
  // here, not only when an entry happens to count it down), then the entry's refresh.
  HomeOffer OnHomeStart(int level, engine::Random& rng);
  // The home entry after any change: shown with the schedule or a due settlement, which is offered.
  HomeOffer Refresh();

  void StartStarRichList(NpcList rivals);
  bool ShouldAutoPop() const;
  void MarkAutoPop();
  void MarkAddNpc();
  // The pack of a place (the first tol entry whose sm is the place); null above the paid places or without one.
  const TolPackJson* RewardPackOf(int place) const;
  // Settles an ended run in one step: the pack of the frozen place is granted and the settlement marked. The
  // rewards granted (none above the paid places, or when nothing is due).
  std::vector<Tol> TakeReward();
  void Clear() override;
};

BOOST_DESCRIBE_STRUCT(StarRichListRecord, (StarRaceRecord), (isShowNpcAdd, isOvkStart, isAutoPop))

}  // namespace larder
