// The weekly rank's screens: the home logic that notices the end of a week and queues its results, and the
// results dialog "0501" with the podium, the places around the player's and the reward of each tier.
#pragma once

#include <vector>

#include "data/records/liveops/week_rank_records.h"
#include "engine/component.h"
#include "engine/node.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class UITexts;

class WeekRankDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0501";
  static constexpr int kListRows = WeekRankRecords::kBoardRows;
  engine::Ref<engine::Node> first3, list;
  std::vector<engine::Ref<UITexts>> goldTexts;

  static WeekRankDialog* Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnClickButton();
};

class WeekActivityLogic : public engine::Component {
 public:
  void CheckWeekRank();

 protected:
  void OnStart() override { CheckWeekRank(); }
};

void AddWeeklyRankToHome(engine::Node& root);
std::vector<DialogTemplate> WeeklyDialogTemplates();

}  // namespace larder
