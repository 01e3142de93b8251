// The lightning challenge's screens: the home logic that shows its entry and queues its start and result
// pop-ups, the entry in the home screen's left column, the start dialog "0601", the live standings "0602" and
// the settlement "0603". The record holds every rule; these only show it and forward taps.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/node.h"
#include "level_ui/dialogs/start/lv_start_bottom.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class UITexts;
class UIDateTimeWidget;
class LightningChallengeRecords;
class Npc;

// One line of the standings: place, avatar, name and stars with the player's own line marked, or the waiting
// look the line has before its entrance.
class UILightningChallengeUser : public engine::Component {
 public:
  // `star0` shows 0 stars.
  void UpdateUI(const Npc& npc, bool star0);
  void ShowProgressing();
};

class LightningChallengeDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0601";
  engine::Ref<UIDateTimeWidget> time;
  bool showRankDialog = true;

  static LightningChallengeDialog* Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnClickButton();
};

class LightningChallengeRankDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0602";
  engine::Ref<UIDateTimeWidget> time;
  engine::Ref<engine::Node> list;
  std::vector<engine::Ref<UILightningChallengeUser>> users;
  // What the winner's box holds, shown on request; this layout has none.
  engine::Ref<engine::Node> boxInfo;

  // The shortest and longest pause before each line of the entrance, in seconds.
  glm::vec2 showProgressDelay{0.25f, 0.75f};

  static LightningChallengeRankDialog* Open();
  void OnInitUI() override;
  void ShowBoxInfo();
  // The standings at once; `hideStars` shows 0 stars.
  void UpdateRankList(bool hideStars);
  // The entrance: placeholders, then one line after another.
  void UpdateProgressRankList();
};

class LightningChallengeRewardDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0603";
  engine::Ref<UITexts> rank;
  engine::Ref<engine::Node> list, openChest, closedChest;
  std::vector<engine::Ref<UILightningChallengeUser>> users;

  static LightningChallengeRewardDialog* Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnClickButton();
};

// The entry: the time left of the run or of the schedule's opening, and a tap that opens the right dialog.
class UILightningChallengeInterface : public MainSceneActivityIcon {
 public:
  void OnIconStart() override;
  void OnUpdateIconState() override;
  void OnButtonClick() override;
};

class LightningChallengeLogic : public engine::Component {
 public:
  engine::Ref<UILightningChallengeInterface> iconObject;
  void UpdateIcon(bool late);

 protected:
  void OnStart() override;
};

// The race's strip under the level-start dialog: a start panel before a run, the player's place while it runs.
class LightningChallengeManager : public LvStartBottomClip {
 public:
  engine::Ref<engine::Node> allowToStartGame, allowToRankGame;
  engine::Ref<UITexts> place;
  engine::Ref<UIDateTimeWidget> time;
  int64_t GetPriority() override;
  void OnInitClip() override { UpdateUI(); }
  void UpdateUI();
  void OnStartClick();
};

// Starts a run against four generated rivals.
void StartLightningRun();
void BuildLightningStrip(engine::Node& area);
// Opens the dialog a tap on the entry asks for now: the settlement, the start or the standings.
void OpenLightningFromEntry();
// Adds the logic to the home scene's logic object and the entry to the left column.
void AddLightningToHome(engine::Node& root);
std::vector<DialogTemplate> LightningDialogTemplates();
// Rebuilds `list` as `count` empty lines "line0", "line1", ...; their widgets, in order.
std::vector<engine::Ref<UILightningChallengeUser>> LightningUsers(engine::Node& list, size_t count);
// Fills the users with the standings in order; `star0` shows 0 stars.
void ShowLightningStandings(const std::vector<engine::Ref<UILightningChallengeUser>>& users,
                            LightningChallengeRecords& record, bool star0);

}  // namespace larder
