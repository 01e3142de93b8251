// The home screen's frame around the decoration stage: the three tabs (shop, home, theme) switched by one panel
// move, the level panel with the level button, the resource bars for lives, coins and stars, and the two columns
// at the sides where the activities put their icons. Every button defers to the pop-up queue: while it has a
// runnable task they do nothing, and the level button runs that task instead. One of each per home scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "framework/core/singleton.h"
#include "shop/shop_type.h"

namespace larder {

class UITextBase;
class UITexts;
class UINumbers;
class TimerClip;
struct LvConfig;
class GameGuide;

enum class MainTabType { None = 0, Shop = 1, Home = 2, Theme = 3 };

class MainTabMgr : public engine::Component, public Singleton<MainTabMgr> {
 public:
  static inline const std::vector<std::string> toolIds{"tol_03", "tol_04", "tol_05"};

  engine::Ref<engine::Node> panelNode, homePanel, shopPanel, themePanel, tabs;
  MainTabType currentPanel = MainTabType::Home;
  bool hasADGoldRedPoint = false;
  bool dialogsHidden = false;
  int shopArrowShowCount = 0;
  // The last panel state played ("主页面 2-1" from home to shop).
  std::string lastPanelState;
  // Fills the shop tab; without it the tab opens the shop dialog.
  std::function<bool(engine::Node& page, ShopTypeEnum section)> showShopPage;

  void InitPanel();
  void MovePanel(MainTabType nextTabType);
  void OnHomeClick();
  void OnThemeClick();
  void OnShopClick();
  void OnShopClickNew();
  void OnShopClick(ShopTypeEnum shopTypeEnum);
  void OnHasADGoldRedPoint() { hasADGoldRedPoint = true; }
  void OnHasNoADGoldRedPoint() { hasADGoldRedPoint = false; }
  static void JumpToShop();
  static void JumpToShop(ShopTypeEnum shopTypeEnum);
  static void JumpToShop(bool tip);
  void OnStartGameButtonClick();
  // An activity's level: without a life the lives dialog (going on into the level), else the level-start dialog.
  void OnActivityGameButtonClick(const LvConfig* config);
  bool HasMainSceneDialogGuide() const;
  // The current level's lesson of a pre-level booster, not yet passed, which starts from the level button.
  GameGuide* MainSceneDialogGuide() const;
  static bool HasUnlockTool();
  // The shop has a page of its own or a dialog in this build.
  bool ShopAvailable() const;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override { InitPanel(); }
  void OnDestroy() override { ReleaseIns(*this); }
};

// Names the tab a tab button stands for.
class MainTabItem : public engine::Component {
 public:
  MainTabType mainTabType = MainTabType::None;
};

// The decoration room behind the home UI, as a panel of the home.
class MainSceneWorldUI : public engine::Component {
 public:
  void OnInitPanel() {}
};

class MainSceneLvUI : public engine::Component, public Singleton<MainSceneLvUI> {
 public:
  engine::Ref<UITexts> lvidText;
  engine::Ref<engine::Node> leftColumn, rightColumn;
  LvConfig* lvConfig = nullptr;
  std::string leftState = "空", rightState = "空";

  void UpdateLevel();
  void OnInitPanel() { UpdateLevel(); }
  void OnStartGameButtonClick();
  void OnLeftBtnClick();
  void OnRightBtnClick();
  void OnThemeBtnClick();
  // The level panel's remove-ads button.
  void OnNoADClick();
  void GoNextStep();
  bool CheckClickEnable() const { return true; }

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

// The lives bar: the count, the recovery countdown (or the unlimited-life one) and the "+" that opens "0002".
class UIMainSceneLifeBar : public engine::Component {
 public:
  enum class State { Open, Close, TimeLimit };
  engine::Ref<UITexts> lifeText, timeText;
  engine::Ref<engine::Node> plusNode, infinityNode;
  State state = State::Close;
  std::shared_ptr<TimerClip> lifeTimerClip, timeLimitClip;
  float timing = 0;

  void UpdateUI();
  void UpdateTime(const std::shared_ptr<TimerClip>& timeClip, UITexts* text);
  void OnLifeAddClick();

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

// A widget that follows its records from its first frame while it is shown: it stops when hidden and, shown
// again, follows and redraws at once.
class FollowingWidget : public engine::Component {
 protected:
  // Listens (and ticks) and draws.
  virtual void Follow() = 0;
  virtual void Unfollow() = 0;
  void OnStart() override {
    begun_ = true;
    Follow();
  }
  void OnEnable() override {
    if (begun_) Follow();
  }
  void OnDisable() override { Unfollow(); }

 private:
  bool begun_ = false;
};

// A number that follows the resources: redrawn on every resource update.
class ResourceCounter : public FollowingWidget {
 public:
  void UpdateUI();

 protected:
  virtual UITextBase* Target() const = 0;
  virtual int Count() const = 0;
  void Follow() override;
  void Unfollow() override;
};

// The coins held.
class GoldUI : public ResourceCounter {
 public:
  engine::Ref<UITextBase> goldNumUI;

 protected:
  UITextBase* Target() const override { return goldNumUI.Get(); }
  int Count() const override;
};

// The stars won in levels so far (the star wheel's count).
class StarUI : public ResourceCounter {
 public:
  engine::Ref<UITextBase> starNumUI;

 protected:
  UITextBase* Target() const override { return starNumUI.Get(); }
  int Count() const override;
};

// The coins on the home's resource bar, with the "+" that opens the shop's coin packs.
class UIMainSceneGoldBar : public GoldUI {
 public:
  void OnClickAddGold();
};

// The decoration star balance, refreshed when it changes.
class UIMainSceneStarBar : public engine::Component {
 public:
  engine::Ref<UINumbers> starText;
  void UpdateUI();

 protected:
  void OnStart() override;
};

class MainSceneGameResUI : public engine::Component, public Singleton<MainSceneGameResUI> {
 public:
  engine::Ref<UIMainSceneLifeBar> lifeBar;
  engine::Ref<UIMainSceneGoldBar> goldBar;
  engine::Ref<UIMainSceneStarBar> starBar;

  void OnGoldAddClick();
  void OnSetButtonClick();

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

// The two columns at the sides of the home screen where activity icons stand, top to bottom, as many as come.
class ActivityColumns : public engine::Component, public Singleton<ActivityColumns> {
 public:
  enum class Side { Left, Right };
  static constexpr int kSlotsPerSide = 6;
  static constexpr glm::vec2 kSlot{150, 150};
  static constexpr float kSpacing = 6;
  static constexpr float kHeight = kSlotsPerSide * kSlot.y + (kSlotsPerSide - 1) * kSpacing;
  engine::Ref<engine::Node> left, right;

  // A new slot at the bottom of a column for an activity's icon; the caller fills it.
  engine::Node* AddSlot(Side side, const std::string& name);
  size_t Count(Side side) const;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnDestroy() override { ReleaseIns(*this); }
};

}  // namespace larder
