// The star challenge on screen: the home logic and icon, the start dialog ("0630"), the ranking of all 41
// racers ("0632"), the settlement ("0631") and the strip under the level-start dialog with its start and
// ranking panels. Every list line is one ranking row.
#pragma once

#include <functional>
#include <vector>

#include "data/config/rows/tol.h"
#include "data/records/liveops/npc.h"
#include "engine/clock.h"
#include "level_ui/dialogs/start/lv_start_bottom.h"
#include "liveops/race_home.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class UITexts;
class StarRichListRecord;
class StarRichListIcon;

StarRichListRecord* StarRecord();

// One line of a ranking: place, avatar, name, stars and, for a paid place, the box of its pack.
class UIStarRichListUser : public engine::Component {
 public:
  engine::Ref<engine::Node> face, locked, box, tolItems, tolPanel;
  float width = 700;
  std::shared_ptr<Npc> npc;
  int shownStar = 0;
  std::function<void()> OnShowItemAction;
  bool initBox = false;
  static inline engine::Ref<engine::Node> lastShowItem;

  void UpdateUI(const std::shared_ptr<Npc>& entry, bool star0);
  void ShowUser();
  void ShowProgressing();
  void ShowBox();
  void ShowBoxTolPack(const Tol& tol);
  void OnClickBox();
  void CloseItems() { HideItems(); }
  static void HideItems();
};

// Builds one ranking row under `parent`.
UIStarRichListUser& StarRankRow(engine::Node& parent, float width);

class StarRichListLogic : public engine::Component {
 public:
  engine::Ref<StarRichListIcon> iconObject;
  void UpdateIcon();

 protected:
  void OnStart() override;
};

class StarRichListIcon : public engine::Component {
 public:
  engine::Ref<UITexts> timeText;
  engine::LocalTime endTime;
  bool isUpdateTiming = true;

  void UpdateTimeEnd();
  void Tick();
  void OnButtonClick();

 protected:
  void OnStart() override;
  // The refresh restarts whenever the icon is shown again: switching it off ends its routines.
  void OnEnable() override;
};

class StarRichListDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0630";
  static inline std::function<void()> OnCloseAction;
  engine::Ref<UITexts> time;
  engine::LocalTime endTime;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnClickButton();
  void OnDialogClosing() override;
};

class StarRichListRankDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0632";
  engine::Ref<UITexts> time;
  engine::Ref<engine::Node> content;
  std::vector<engine::Ref<UIStarRichListUser>> users;
  engine::LocalTime endTime;

  static void Open();
  void OnInitUI() override;
  void UpdateRankList();
  // Closes the rows' pop-out.
  void OnHideItems();
  void OnDialogClosing() override { OnHideItems(); }
};

class StarRichListRewardDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0631";
  static inline std::function<void()> OnCloseAction;
  engine::Ref<UITexts> rank;
  engine::Ref<engine::Node> content, closeButton, okButton, boxItems, tolPanel, podium, noPrize;
  std::vector<engine::Ref<UIStarRichListUser>> users;
  std::shared_ptr<Npc> myRank;
  bool initBox = false;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void UpdateRankList();
  void OnClickButton();
  // The player's own reward pop-out, and the rows' pop-out (one of them shows at a time).
  void OnShowBoxItems();
  void OnHideBoxItems();
  void OnHideItems();
  void OnDialogClosing() override;
};

class StarRichListLevelStartDialog : public RaceJoinView {
 public:
  std::function<void()> OnStarRichListStartAction;
  std::function<void()>* StartAction() override { return &OnStarRichListStartAction; }
  // Joins with 40 new rivals, then the start action; the level-start dialog stays open.
  void OnClickButton();

 protected:
  std::optional<engine::LocalTime> RaceEnd() const override;
};

class StarRichListLevelRankDialog : public RaceStandingView {
 public:
  std::vector<StripRacerCell> users;
  void UpdateRankList() override;
  void UpdateProgressRankList() override;

 protected:
  std::optional<engine::LocalTime> RaceEnd() const override;
  bool FirstLook() override;
};

class StarRichListLevelManager : public RaceStripManager {
 public:
  int64_t GetPriority() override;

 protected:
  GameObjectEvent<>* StateEvent() override;
  View Wanted() override;
};

void AddStarRichListToHome(engine::Node& homeRoot);
void BuildStarRichListStrip(engine::Node& area);
std::vector<DialogTemplate> StarRichListDialogs();

}  // namespace larder
