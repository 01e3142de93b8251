/*
 * Holds the home-screen helpers that the races share: running a pop-up as a queued task, and
 * drawing icons, countdowns and pack cells.
 */
#include "liveops/treasure/race_home.h"

#include "data/config/rows/tol_pack_json.h"
#include "data/records/record_env.h"
#include "engine/log.h"
#include "ui/kit/kit.h"
#include "ui/rewards/item_sprites.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/text/ui_text_base.h"

namespace larder {

// The callback holds the task weakly, so a dialog that keeps it does not keep the task alive. The
// task must be owned by a shared_ptr, or finishing does nothing.
void RaceTask::OnStart() {
  std::weak_ptr<MainSceneTask> weak = weak_from_this();
  open_([weak] {
    if (auto task = weak.lock()) task->CallFinish();
  });
}

void QueueRaceTask(std::shared_ptr<MainSceneTask> task) {
  MainSceneTaskManager* queue = MainSceneTaskManager::Ins();
  if (!queue) return;
  queue->AddTask(std::move(task));
  queue->DoLogic();
}

UIButton& RaceIconLook(engine::Node& slot, const std::string& name, const std::string& sprite, const std::string& label,
                       engine::Ref<UITexts>& timeText, std::function<void()> onClick) {
  engine::Node& column = kit::Column(slot, 0);
  UIButton& button = kit::IconButton(column, name, sprite, kit::Tone::Blue, 104, std::move(onClick));
  engine::Node& tag = kit::Panel(column, "time", {148, 40}, kit::kInk, 20);
  timeText = &kit::Title(tag, label, 30, kit::kInk, {140, 36});
  return button;
}

void ShowIconTime(UITexts* timeText, bool shown) {
  if (!timeText) return;
  // The text sits inside a pill, so hiding the text alone would leave an empty pill behind.
  engine::Node* pill = timeText->Host().Parent();
  (pill ? *pill : timeText->Host()).SetActive(shown);
}

// Appends without clearing, so callers empty the panel or guard against a second call. The sprite
// set is added to the parent once and reused.
void PackCells(engine::Node& parent, const std::string& packId, float size) {
  const TolPackJson* pack = TolPackJson::GetTolPackJson(packId);
  if (!pack) {
    engine::Log::Warning("no item pack {}", packId);
    return;
  }
  auto* sprites = parent.Get<ItemSprites>();
  if (!sprites) {
    sprites = &parent.Add<ItemSprites>();
    sprites->itemSprites = GameItemSprites();
  }
  for (const Tol& tol : pack->tol) ItemCell(parent, sprites, size).UpdateUI(tol);
}

// Negative once the end has passed: end 100 at time 103 gives -3.
double SecondsUntil(const engine::LocalTime& end) { return end.seconds - RecordEnv::Now().seconds; }

}  // namespace larder
