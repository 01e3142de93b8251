#include "liveops/weekly/weekly_rank.h"

#include <memory>

#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/week_rank_records.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "liveops/race_home.h"
#include "mainscene/home/main_scene_tasks.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/text/ui_text_base.h"

namespace larder {
WeekRankDialog* WeekRankDialog::Open(std::function<void()> onClose) {
  return OpenWithClose<WeekRankDialog>(kNickName, std::move(onClose));
}

void WeekRankDialog::OnClickButton() {
  RecordMgr* records = RecordMgr::Ins();
  // The reward is granted and the result forgotten in one step; the pop-up only tells of it.
  std::optional<Tol> reward = records && records->weekRank ? records->weekRank->TakeResult() : std::nullopt;
  CloseDialog();
  if (reward) PrizeDialogMultiple::OpenAd({*reward}, "rank_week_get_double", "rank_week_get_double", true, {});
}

void WeekActivityLogic::CheckWeekRank() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->weekRank) return;
  // A week's result is offered at every home start while it waits, so a full queue or leaving does not lose it.
  const InitUserNameLogic* names = InitUserNameLogic::Ins();
  const HomeOffer offer =
      records->weekRank->OnHomeStart(GetWorld().Rng(), names ? names->avatars : std::vector<std::string>{});
  if (!offer.resultPopUp) return;
  MainSceneTaskManager* queue = MainSceneTaskManager::Ins();
  if (!queue) return;
  queue->AddTask(std::make_shared<RaceTask>(
      "WeekRankTask", "周挑战",
      [](const std::function<void()>& finish) {
        if (!WeekRankDialog::Open(finish)) finish();
      },
      0.0f));
}

void AddWeeklyRankToHome(engine::Node& root) {
  if (engine::Node* logicNode = root.Find("MainSceneLogic")) logicNode->Add<WeekActivityLogic>();
}

}  // namespace larder
