// The lightning race's strip under the level-start dialog: its bolt, its clock and either a start button or the
// player's place in the running hour.
#include "data/records/liveops/lightning_challenge_records.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "liveops/lightning/lightning_challenge.h"
#include "liveops/race_home.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// The result is null when there is no record manager yet or when the manager holds no such record,
// so both callers test it before use.
std::shared_ptr<LightningChallengeRecords> Record() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->lightningChallenge : nullptr;
}

}  // namespace

// Without a record the strip asks with priority 0. Otherwise the record decides, and it is told
// whether a banner is on screen because a banner also keeps the start panel away in UpdateUI.
int64_t LightningChallengeManager::GetPriority() {
  auto record = Record();
  return record ? record->StripPriority(BannerShowing()) : 0;
}

// Both panels are hidden before anything is decided, so the early return for a missing, locked or
// ended race leaves neither on show. After that at most one comes back: the rank panel during a
// run, or the start panel when the entry is due and no banner shows.
void LightningChallengeManager::UpdateUI() {
  if (allowToStartGame) allowToStartGame->SetActive(false);
  if (allowToRankGame) allowToRankGame->SetActive(false);
  auto record = Record();
  if (!record || !record->IsUnlock() || record->isEnd) return;
  if (time) time->SetDateTimeCountDown(record->GetEndDateTime());
  if (record->IsStarting()) {
    if (allowToRankGame) allowToRankGame->SetActive(true);
    if (place) place->SetText(std::to_string(RaceRules::UserPlace(record->GetRankList())));
  } else if (record->ShouldShowIcon() && !BannerShowing() && allowToStartGame) {
    allowToStartGame->SetActive(true);
  }
}

// The run has to start first: UpdateUI asks the record again, finds it starting and swaps the
// button for the player's place.
void LightningChallengeManager::OnStartClick() {
  StartLightningRun();
  UpdateUI();
}

void BuildLightningStrip(engine::Node& area) {
  engine::Node& strip = area.AddUiChild("lightning_strip");
  strip.Stretch();
  auto& clip = strip.Add<LightningChallengeManager>();
  engine::Node& panel = kit::Panel(strip, "panel", {1000, 240});
  engine::Node& row = kit::Row(panel, 20);
  kit::Icon(row, "lightning", 150);
  engine::Node& middle = kit::Column(row, 8);
  kit::Caption(middle, "tx2000", {420, 60}, 42, kit::kInk);
  clip.time = kit::Countdown(middle, "00:00", kit::Tone::Blue, 260).GetInChildren<UIDateTimeWidget>();
  engine::Node& start = kit::Spacer(row, {300, 200});
  kit::Button(
      start, "lightning_start",
      {.label = "tx2002", .size = {280, 120}, .onClick = kit::Bind(clip, &LightningChallengeManager::OnStartClick)});
  // The spacer around the button is what gets switched, so hiding it takes the button along.
  clip.allowToStartGame = &start;
  engine::Node& rank = kit::Column(row, 4);
  kit::Caption(rank, "tx2006", {300, 56}, 36);
  clip.place = &kit::Title(kit::Spacer(rank, {300, 90}), "1", 80, kit::kInk);
  clip.allowToRankGame = &rank;
}

}  // namespace larder
