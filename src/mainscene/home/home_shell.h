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

class UITexts;
class UINumbers;
class TimerClip;
struct LvConfig;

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
  bool HasMainSceneDialogGuide() const;
  static bool HasUnlockTool();
  // The shop has a page of its own or a dialog in this build.
  bool ShopAvailable() const;

 protected:
  void OnCreate() override { ClaimIns(*this, SingletonRule::LastWins); }
  void OnStart() override { InitPanel(); }
  void OnDestroy() override { ReleaseIns(*this); }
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

// Coins, refreshed on every resource update.
class UIMainSceneGoldBar : public engine::Component {
 public:
  engine::Ref<UINumbers> goldTexts;
  void UpdateUI();
  void OnClickAddGold();

 protected:
  void OnStart() override;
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
