// The speed race's strip under the level-start dialog: a start view before a run and, while a step runs, its
// five racers with their pieces and places, set up on the view's first frame when the step has not started.
#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/speed_racing_record.h"
#include "data/records/record_mgr.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "liveops/race_home.h"
#include "liveops/speed/speed_racing.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// The avatar names handed to SetUpStep for a new step's racers; the list is empty while there is
// no InitUserNameLogic.
std::vector<std::string> Avatars() {
  const InitUserNameLogic* names = InitUserNameLogic::Ins();
  return names ? names->avatars : std::vector<std::string>{};
}

// The rim of a racer's cell by place: gold, silver and bronze for the paid places.
kit::Color RankRim(int rank) {
  switch (rank) {
    case 1:
      return kit::kGold;
    case 2:
      return kit::Color::Rgb(0xB9C4CF);
    case 3:
      return kit::Color::Rgb(0xD9935A);
    default:
      return kit::kCreamDeep;
  }
}

}  // namespace

int64_t SpeedRacingLvStartBottomClip::GetPriority() {
  auto record = SpeedRacingRecord::GetIns();
  return record ? record->StripPriority() : 0;
}

void SpeedRacingLvStartBottomClip::OnInitClip() {
  // All three views are hidden first because this also runs again after the start button, when
  // another view has to take over.
  if (smallDialog) smallDialog->Host().SetActive(false);
  if (stepDialog1) stepDialog1->Host().SetActive(false);
  if (stepDialog2) stepDialog2->Host().SetActive(false);
  auto record = SpeedRacingRecord::GetIns();
  if (!record || !record->IsOpen()) return;
  // The view follows currentTaskId: 0 is the start view, 1 and 2 are the steps, and another value
  // leaves the strip's face bare. The cast gives the differently typed branches one common pointer
  // type.
  engine::Component* view = record->currentTaskId == 0   ? static_cast<engine::Component*>(smallDialog.Get())
                            : record->currentTaskId == 1 ? stepDialog1.Get()
                            : record->currentTaskId == 2 ? stepDialog2.Get()
                                                         : nullptr;
  if (view) view->Host().SetActive(true);
}

// The start view

std::optional<engine::LocalTime> SpeedRacingSmallDialog::RaceEnd() const {
  auto record = SpeedRacingRecord::GetIns();
  return record ? record->GetShownEndDateTime() : std::nullopt;
}

void SpeedRacingSmallDialog::OnClickButtonStart() {
  auto record = SpeedRacingRecord::GetIns();
  if (!record) return;
  // BeginRace has to come before OnInitClip, which picks the next view from the record's
  // currentTaskId.
  record->BeginRace();
  Host().SetActive(false);
  if (auto* clip = Host().GetInParents<SpeedRacingLvStartBottomClip>()) clip->OnInitClip();
}

// The step's standing

void SpeedRacingSmallStepDialog::OnStart() {
  // The step views are built inactive, so this waits until OnInitClip shows one; a step is
  // therefore not set up merely by building the strip.
  auto record = SpeedRacingRecord::GetIns();
  if (!record) return;
  record->UpdateTask();
  UpdateUI();
}

void SpeedRacingSmallStepDialog::UpdateUI() {
  auto record = SpeedRacingRecord::GetIns();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step) return;
  // Only a step that has not started gets its racers and the staged reveal; a started one goes
  // straight to drawing.
  if (!step->isStart) {
    record->SetUpStep(sid, {}, GetWorld().Rng(), Avatars());
    // The rivals are revealed one after another.
    engine::Ref<SpeedRacingSmallStepDialog> self(this);
    // The delay adds up over the waiting racers, so they appear in turn: the first after 0.75 to
    // 0.85 seconds, the second after 1.0 to 1.2. Racers that are not waiting, or have pba set, are
    // passed over and add no delay.
    float delay = 0.5f;
    for (const auto& npc : step->npcs) {
      if (!npc->IsWaiting() || npc->pba) continue;
      delay += GetWorld().Rng().Range(0.25f, 0.35f);
      // The action holds the racer weakly and tests both racer and view when it fires, since
      // either may be gone by then.
      std::weak_ptr<Npc> weak = npc;
      GameExtensions::StartRealtimeDelayAction(*this, delay, [self, weak] {
        auto racer = weak.lock();
        if (!self || !racer) return;
        racer->SetWaiting(false);
        self->UpdateNpcState();
      });
    }
  }
  // Draws at once, with racers still waiting shown as such; each reveal later draws all cells
  // again.
  UpdateNpcState();
  if (finishCount) finishCount->SetText(std::to_string(step->ItemCount()));
  if (dateTimeWidget) dateTimeWidget->SetDateTimeCountDown(record->GetActivityEndDateTime());
}

// Refreshes the places, then redraws every cell, in that order because a cell reads its racer's
// rank. Cells and racers pair up by index up to the shorter list, so a racer keeps its cell when
// its place changes and only the number, rim and crown move.
void SpeedRacingSmallStepDialog::UpdateNpcState() {
  auto record = SpeedRacingRecord::GetIns();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step) return;
  step->UpdateRank();
  for (size_t i = 0; i < npcWidgets.size() && i < step->npcs.size(); ++i) {
    Npc& npc = *step->npcs[i];
    if (npc.isUser) npc.userStar = step->count;
    if (npcWidgets[i]) npcWidgets[i]->UpdateUI(npc, step->ItemCount());
  }
}

void SpeedRacingSmallStepDialog::OnDisable() {
  auto record = SpeedRacingRecord::GetIns();
  auto step = record ? record->GetSpeedRacingStepRecord(sid) : nullptr;
  if (!step || !step->isStart) return;
  // Ends the reveal early when the view goes away. The step has started by now, so the next
  // UpdateUI would schedule no reveals, and a racer left waiting could stay that way.
  for (const auto& npc : step->npcs) npc->SetWaiting(false);
}

void SpeedRacingSmallStepNpcWidget::UpdateUI(Npc& npc, int maxStar) {
  RecordMgr* records = RecordMgr::Ins();
  // The player's name and avatar are read again on each draw, so a change made since the step was
  // set up shows here.
  if (npc.isUser && records) {
    npc.userName = records->GetUserName("Player");
    npc.userIcon = records->GetUserAvatarName("UserAvatar");
  }
  // A waiting racer shows only the waiting text; pieces, place, avatar and rim are left untouched
  // until its reveal.
  if (npc.IsWaiting()) {
    if (userName) userName->SetTranslateText("tx0117");
    return;
  }
  if (userName) userName->SetText(npc.userName);
  if (userStar) userStar->SetText(std::to_string(npc.GetUserStar(maxStar)));
  if (userRank) userRank->SetText(std::to_string(npc.rank));
  if (auto* image = userAvatar ? userAvatar->GetInChildren<engine::Image>() : nullptr) {
    const std::string sprite = records ? records->GetAvatarSprite(npc.userIcon) : "";
    // Without a sprite for the avatar, the image keeps the one it has.
    if (!sprite.empty()) image->SetSprite(sprite);
  }
  if (extraMark) extraMark->SetActive(npc.rank == 1);
  // The place shows in the cell's rim; the player's own cell is the light one.
  if (auto* shape = face ? face->Get<engine::Shape>() : nullptr) {
    shape->style.top = shape->style.bottom = npc.isUser ? kit::kWhite : kit::kCreamDeep;
    // A paid place outranks the player's own mark: the player in place 2 gets a silver rim of 6,
    // in place 4 a green one of 4, and a rival in place 4 gets width 0, so its colour does not
    // show.
    shape->style.outlineWidth = npc.rank >= 1 && npc.rank <= 3 ? 6.0f : npc.isUser ? 4.0f : 0.0f;
    shape->style.outlineColor =
        npc.rank >= 1 && npc.rank <= 3 ? RankRim(npc.rank) : kit::ColorsOf(kit::Tone::Green).bottom;
  }
}

// The looks

void BuildSpeedRacingStrip(engine::Node& area) {
  engine::Node& strip = area.AddUiChild("speed_strip");
  strip.Stretch();
  auto& clip = strip.Add<SpeedRacingLvStartBottomClip>();
  engine::Node& face = kit::Panel(strip, "face", {1000, 250}, kit::kCream, 40);

  auto& small = StripJoinView<SpeedRacingSmallDialog>(face, "race_car", "tx2021", "speed_start",
                                                      &SpeedRacingSmallDialog::OnClickButtonStart, "tx2024");
  clip.smallDialog = &small;
  // The start view and both steps begin hidden; OnInitClip decides which one appears.
  small.Host().SetActive(false);

  for (int sid = 1; sid <= 2; ++sid) {
    engine::Node& view = face.AddUiChild(sid == 1 ? "step1" : "step2");
    view.Stretch();
    auto& standing = view.Add<SpeedRacingSmallStepDialog>();
    standing.sid = sid;
    engine::Node& head = view.AddUiChild("head");
    head.Place({0.5f, 1}, {0, -8}, {900, 60});
    engine::Node& headRow = kit::Row(head, 16);
    kit::Caption(headRow, sid == 1 ? "tx2022" : "tx2023", {200, 50}, 36, kit::kInk);
    kit::Icon(headRow, "flag", 48);
    standing.finishCount = &kit::Caption(headRow, "0", {110, 50}, 36, kit::kInk);
    standing.dateTimeWidget = kit::Countdown(headRow, "", kit::Tone::Blue, 240).Get<UIDateTimeWidget>();
    engine::Node& racers = view.AddUiChild("racers");
    racers.Place({0.5f, 0}, {0, 12}, {970, 170});
    engine::Node& racersRow = kit::Row(racers, 8);
    // One cell for each of the kRacers racers, added in the index order that UpdateNpcState relies
    // on.
    for (int i = 0; i < SpeedRacingRecord::kRacers; ++i) {
      StripRacerCell cell = BuildStripRacerCell(racersRow, i, "flag");
      auto& widget = cell.root->Add<SpeedRacingSmallStepNpcWidget>();
      widget.userName = cell.userName;
      widget.userStar = cell.userStar;
      widget.userRank = cell.userRank;
      widget.userAvatar = cell.avatar;
      widget.face = cell.root;
      engine::Node& crown = kit::Icon(*cell.root, "crown", 46);
      crown.SetAnchoredPosition({-40, 80});
      // Hidden until a draw finds the cell's racer in first place.
      crown.SetActive(false);
      widget.extraMark = &crown;
      standing.npcWidgets.emplace_back(&widget);
    }
    (sid == 1 ? clip.stepDialog1 : clip.stepDialog2) = &standing;
    view.SetActive(false);
  }
}

}  // namespace larder
