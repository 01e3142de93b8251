// The weekly rank's screens: the home logic that notices the end of a week and queues its results, and the
// results dialog "0501" with the podium, the places around the player's and the reward of each tier.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class UITexts;

class WeekRankDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0501";
  static constexpr int kListRows = 5;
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

// The first place of the results list for the player's place p and n rows: the player's place is the third row
// from the bottom, kept inside places 1 to 1001.
int WeekListFirstPlace(int place, int rows);
void AddWeeklyRankToHome(engine::Node& root);
std::vector<DialogTemplate> WeeklyDialogTemplates();

}  // namespace larder
