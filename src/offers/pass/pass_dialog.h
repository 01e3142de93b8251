// The royal pass screen ("0006"): a row per tier with its free and royal reward cells, the key bar of the next
// tier, the period's countdown and the royal track's entry. Opening it spends the collected keys on the tiers
// they pay for, one after another with a fill of the bar; on the last day of a period it spends them all at once
// and claims whatever is open. Every record change rebuilds the rows and plans the unlocks afresh, cancelling a
// chain still running, so a claim in the middle of an unlock loses no tier. The records do the spending and the
// granting; the rows only show. The dialog owns its rows.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/config/rows/tol.h"
#include "engine/clock.h"
#include "engine/component.h"
#include "engine/node.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/states/game_object_state.h"

namespace engine {
class ScrollRect;
}

namespace larder {

class PassJson;
class PassRecords;
class TimerClip;
class UITexts;
class ItemSprites;
class NodeStateConfig;
class PrizeIconItem;
class BoxPrizeItem;

PassRecords* PassRecord();

class UIPassJsonItem;

// One reward cell of a row: the free or the royal rewards of a tier.
class UIPassTolItem : public engine::Component {
 public:
  bool isVip = false;
  ObjectState objectState = ObjectState::Locked;
  ObjectState layoutState = ObjectState::Base;
  engine::Ref<engine::Node> button, layout, lockMark, nextMark, doneMark, claimMark;
  engine::Ref<ItemSprites> sprites;
  std::function<void()> OnButtonClickAction;

  // One cell per reward with an id.
  void UpdateUI(const std::vector<Tol>& rewards);
  void UpdateState(const PassJson& tier);
  void ShowState(ObjectState state);
  void OnClickButton();
};

// One tier's row.
class UIPassJsonItem : public engine::Component {
 public:
  engine::Ref<UIPassTolItem> freeItem, vipItem;
  engine::Ref<UITexts> idText;
  engine::Ref<engine::Node> progress, badge;
  ObjectState objectState = ObjectState::Locked;
  // Extra while the row waits for its unlock.
  ObjectState animationState = ObjectState::None;
  const PassJson* passJson = nullptr;
  std::function<void(UIPassJsonItem&)> OnButtonClickAction, OnButtonVipClickAction;

  void Setup(const PassJson& tier);
  void UpdateUI();
  // The unlock's flourish; `then` runs 0.1 s after it ends.
  void PlayProgress(std::function<void()> then);
  void OnClickFreeButton();
  void OnClickVipButton();
  const PassJson* GetPassJson() const { return passJson; }
  void CheckButton() {}
};

// The key bar: the tier shown, its keys, and the unlock chain that fills it once per planned tier.
class UIPassProgress : public engine::Component {
 public:
  static constexpr float kUnlockClip = 0.45f;
  engine::Ref<UITexts> wheelId;
  engine::Ref<engine::Node> bar;
  float animationSpeed = 1;
  std::vector<engine::Ref<UIPassJsonItem>> animationPassItems;
  float timing = 0;
  bool isRunning = false;
  std::function<void(UIPassJsonItem&)> OnUpdatePassJsonAction;
  std::function<void()> OnUpdateTimeCompleteAction;  // nothing sets it
  struct KeyCount {};

  void StartAutoPass(std::vector<engine::Ref<UIPassJsonItem>> rows, std::function<void(UIPassJsonItem&)> action);
  // Stops the chain: a fill, a flourish or a pause still to come does nothing.
  void CancelChain();
  void CheckAnimation();
  // One fill of the bar for `row`; `action` runs when it is full.
  void PlayAnimation(UIPassJsonItem& row, std::function<void()> action);
  void UpdateUI();
  void UpdateUI(const PassJson& tier);
  bool Running() const { return isRunning || pending_; }

 protected:
  void OnUpdate() override;

 private:
  void OnFillDone();
  void ShowBar(float value, const std::string& text);
  engine::Ref<UIPassJsonItem> _passJsonItem;
  std::function<void()> _OnPlayComplete;
  int chain_ = 0;
  bool pending_ = false;
};

// The period's countdown.
class UIPassTime : public engine::Component {
 public:
  engine::Ref<UITexts> timeText;
  std::shared_ptr<TimerClip> timerClip;
  float timming = 0;

  void SetEndTime(std::shared_ptr<TimerClip> clip);
  void UpdateUI();
  static std::string GetLeftTimeStrDHM(const engine::LocalTime& end);

 protected:
  void OnUpdate() override;
};

// A tier's line of a free and a premium prize icon with their boxes, numbered from 1; no screen of the game
// builds it.
class PassPrizeItem : public engine::Component {
 public:
  engine::Ref<UITexts> idxText;
  engine::Ref<NodeStateConfig> prizeState, normalprizeState, externprizeState;
  engine::Ref<engine::Node> normalParent, externParent;
  engine::Template boxPrizeItem;
  int passidx = 0;
  const PassJson* passJson = nullptr;
  engine::Ref<PrizeIconItem> normalItem, externItem;
  engine::Ref<BoxPrizeItem> normalboxItem, externboxItem;

  void SetUpData(int index, const PassJson& tier);
  void InitUI() {}
  void UpdateUI();
  void OnNormalClick() { UpdateUI(); }
  void OnExternClick() { UpdateUI(); }
};

class PassDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0006";
  static constexpr const char* kFirstTimeKey = "PassDialogFirstTimeShowKey";

  engine::Ref<UIPassProgress> passProgress;
  engine::Ref<UIPassTime> passTime;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Node> content;
  engine::Template rowTemplate;
  engine::Ref<GameObjectState> objectState;
  std::vector<engine::Ref<UIPassJsonItem>> passJsonItems;
  engine::Ref<UIPassJsonItem> nextItem;
  float marginTop = 0;

  static PassDialog* Open();
  void OnInitUI() override;
  void InitAnimation(bool autoScroll);
  void UpdateUI();
  void OnButtonClick(UIPassJsonItem& row);
  void OnVipButtonClick(UIPassJsonItem& row);
  // Claims every open reward of every unlocked tier (the premium ones with the royal track) and shows them.
  void GetAllPass();
  void OnDetailClick();
  void OnDesClick();
  UIPassJsonItem* RowOf(const PassJson& tier) const;

 private:
  void OnTierDone(UIPassJsonItem& row);
  void SnapTo(UIPassJsonItem* row);
  bool building_ = false;
};

// The home scene's pass dialogs; the level's shop sells the royal track through its page as well.
std::vector<DialogTemplate> PassDialogTemplates();
std::vector<DialogTemplate> PassLevelTemplates();

}  // namespace larder
