// The speed race's strip under the level-start dialog: its car, its clock and either a start button or the
// pieces of the running step against its finish.
#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/speed_racing_record.h"
#include "engine/world.h"
#include "liveops/speed/speed_racing.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_text_base.h"

namespace larder {

int64_t SpeedRacingLvStartBottomClip::GetPriority() {
  auto record = SpeedRacingRecord::GetIns();
  return record ? record->StripPriority() : 0;
}

void SpeedRacingLvStartBottomClip::OnInitClip() {
  if (smallDialog) smallDialog->SetActive(false);
  if (stepDialog) stepDialog->SetActive(false);
  auto record = SpeedRacingRecord::GetIns();
  if (!record || !record->IsOpen()) return;
  if (time) time->SetDateTimeCountDown(record->GetActivityEndDateTime());
  if (record->currentTaskId == 0) {
    if (smallDialog) smallDialog->SetActive(true);
    return;
  }
  auto step = record->CurrentStep();
  if (!step || !stepDialog) return;
  stepDialog->SetActive(true);
  if (stepValue) stepValue->SetText(std::to_string(step->count) + "/" + std::to_string(step->ItemCount()));
}

void SpeedRacingLvStartBottomClip::OnClickButtonStart() {
  auto record = SpeedRacingRecord::GetIns();
  if (!record) return;
  record->BeginRace();
  const InitUserNameLogic* names = InitUserNameLogic::Ins();
  std::vector<std::string> none;
  record->SetUpStep(1, {}, GetWorld().Rng(), names ? names->avatars : none);
  record->UpdateTask();
  OnInitClip();
}

void BuildSpeedRacingStrip(engine::Node& area) {
  engine::Node& strip = area.AddUiChild("speed_strip");
  strip.Stretch();
  auto& clip = strip.Add<SpeedRacingLvStartBottomClip>();
  engine::Node& panel = kit::Panel(strip, "panel", {1000, 240});
  engine::Node& row = kit::Row(panel, 20);
  kit::Icon(row, "race_car", 150);
  engine::Node& middle = kit::Column(row, 8);
  kit::Caption(middle, "tx2020", {420, 60}, 42, kit::kInk);
  clip.time = kit::Countdown(middle, "00:00", kit::Tone::Blue, 260).GetInChildren<UIDateTimeWidget>();
  engine::Node& start = kit::Spacer(row, {300, 200});
  kit::Button(start, "speed_start",
              {.label = "tx2024",
               .size = {280, 120},
               .onClick = kit::Bind(clip, &SpeedRacingLvStartBottomClip::OnClickButtonStart)});
  clip.smallDialog = &start;
  engine::Node& step = kit::Row(row, 8);
  kit::Icon(step, "flag", 70);
  clip.stepValue = &kit::Caption(step, "0/0", {220, 80}, 48, kit::kInk);
  clip.stepDialog = &step;
}

}  // namespace larder
