// The island race on screen: the home logic and icon, the start ("0650"), progress map ("0651"), cool-down
// ("0652"), matching ("0654"), information ("0655"), exit ("0656") and reward ("0657") dialogs. The map shows
// eight islands, one per level won; the racers' avatars stand on the island of the last level shown, hop to the
// next after a win, and those who drop out sink into the sea.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "data/records/liveops/npc.h"
#include "engine/clock.h"
#include "framework/render/bezier_curve_tools.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {

class UITexts;
class IslandActivityRecord;
class IslandActivityIcon;

IslandActivityRecord* IslandRecord();

// One racer's avatar on the map: it hops along a curve and can sink.
class IslandActivityUser : public engine::Component {
 public:
  float moveSpeed = 2;
  std::shared_ptr<Npc> npc;
  glm::vec2 from{0}, control{0}, to{0};
  bool isMoving = false;
  float moveTiming = 0;
  std::function<void()> OnMoveCompleteAction;

  void UpdateUI(const std::shared_ptr<Npc>& entry);
  // Starts after `delay` seconds a hop from where it stands to `target` (in its parent's space).
  void MoveTo(float delay, glm::vec2 target, std::function<void()> onComplete);
  // Sinks and is destroyed.
  void PlayWater();

 protected:
  void OnUpdate() override;
};

// An island of the map, or the sea beside it, for one level: where the avatars of that level stand or sink. A
// curve laid out among its children (none on this map, whose hops are drawn arcs) is its authored path.
class IslandActivityPos : public engine::Component {
 public:
  int level = 0;
  engine::Ref<BezierCurveTools> bezierCurveTools;

  // The curve of the builder among the children (found once); all zero without one.
  CubicBezier GetBezierCurve();
};

// Of `markers`, the one of `level`; null when there is none.
IslandActivityPos* IslandPosOf(const std::vector<engine::Ref<IslandActivityPos>>& markers, int level);

// A count of the racers found, on a panel of its own: "0 / 100" climbing in steps, then the action once it is
// full, after which the panel switches itself off. No screen uses it; the matching dialog counts in its own way.
class IslandActivityMatching : public engine::Component {
 public:
  engine::Ref<UITexts> texts;
  glm::vec2 delay{0.1f, 0.35f};

  void StartMatch(std::function<void()> onDone);

 private:
  int count_ = 0;
  // After 0.1 s: the next step of the count, or, once it is full, the end.
  void NextStep(std::function<void()> onDone);
};

class IslandActivityLogic : public engine::Component {
 public:
  engine::Ref<IslandActivityIcon> iconObject;
  int ExecutionOrder() const override { return 7; }
  void UpdateIcon();

 protected:
  void OnStart() override;
};

class IslandActivityIcon : public engine::Component {
 public:
  engine::Ref<UITexts> timeText;
  engine::LocalTime endTime;
  bool isEndActivity = false;
  bool isUpdateTiming = true;

  void UpdateTimeEnd();
  void Tick();
  void Show();
  void Hide();
  void OnButtonClick();

 protected:
  void OnStart() override;
  // The refresh restarts whenever the icon is shown again: switching it off ends its routines.
  void OnEnable() override;
};

class IslandActivityStartDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0650";
  static inline std::function<void()> OnCloseAction;
  engine::Ref<UITexts> time, rewardText;
  engine::LocalTime endTime;

  static void Open(std::function<void()> onClose = {});
  void OnInitUI() override;
  void OnClickButton();
  void OnDialogClosing() override;
};

class IslandActivityLevelDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0651";
  static constexpr int kShown = 15;
  static inline std::function<void()> _OnCloseAction;
  // The islands of levels 0 to 7 and the sea beside the islands of levels 1 to 7.
  std::vector<engine::Ref<IslandActivityPos>> sucPos, failPos;
  engine::Ref<engine::Node> clickToNext, wining, map;
  engine::Ref<UITexts> npcs, levels, rewardText;
  std::vector<engine::Ref<IslandActivityUser>> users;
  bool isShowClickNext = false;

  static void Open(std::function<void()> onClose);
  static void OpenCreate();
  void OnInitUI() override;
  void ShowUser(int level);
  // The player's avatar is drawn over the rivals', so its badge stays in sight.
  void KeepPlayerInFront();
  void UpdateRankList(bool createUser);
  void OnClickNext();
  void ShowInfo();
  void OnDialogClosing() override;

 private:
  void ShowClickNext(float delay);
};

class IslandActivityCDDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0652";
  engine::Ref<UITexts> time, rewardText;
  engine::LocalTime endTime;
  bool isUpdateTiming = false;

  static void Open();
  void OnInitUI() override;
  void Tick();
};

class IslandActivityMatchingDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0654";
  static inline std::function<void()> _OnCompleteAction;
  engine::Ref<UITexts> progressText, rewardText;
  engine::Ref<engine::Node> userRect, clickStart;
  bool isProgressOver = false;
  NpcList npcs;
  int count = 0;

  static void Open(std::function<void()> onComplete);
  void OnInitUI() override;
  void OnClickClose();

 protected:
  void OnUpdate() override;

 private:
  // Real seconds to the next step of the count; the first racer arrives with the first step.
  float untilStep = 0;
  bool counting = false;
  void Step();
  void Arrive();
};

class IslandActivityInfoDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0655";
  engine::Ref<UITexts> rewardText;
  static void Open();
  void OnInitUI() override;
};

class IslandActivityRewardDialog : public UIDialogAdapter {
 public:
  static constexpr const char* kNickName = "0657";
  static inline std::function<void()> _OnCompleteAction;
  engine::Ref<engine::Node> user, clickCloseObject, userRect;
  engine::Ref<UITexts> goldText, userCountText, rewardText;
  bool isProgressOver = false;

  static void Open(std::function<void()> onComplete);
  void OnInitUI() override;
  // The pool, the racers left and the player's share, which it pays (completing the run); the racers.
  NpcList UpdateNumbers(IslandActivityRecord& record);
  void OnClickClose();
};

// The exit page of a lost level during a run: one more help for coins or a video, else the run ends.
class IslandActivityExitDialog : public LostPageBase {
 public:
  static constexpr const char* kNickName = "0656";
  engine::Ref<UITexts> stepText;
  static void Open(const std::string& toolId);
  void ShowNextPage() override;

 protected:
  void UpdateUI() override;
};

void AddIslandToHome(engine::Node& homeRoot);
// The dialogs of the home scene, and those the level scene needs (progress, matching, info, exit, reward).
std::vector<DialogTemplate> IslandHomeDialogs();
std::vector<DialogTemplate> IslandLevelDialogs();
// Where a racer stands on an island: a random spot in the island's rectangle.
glm::vec2 RandomSpot(engine::Random& rng, glm::vec2 size);
// The hop's curve: a quadratic arc from `a` to `b` rising `lift` above their midpoint.
// Where a racer stands on an island of `islandSize` (its centre as origin): the rivals on its upper half, clear
// of its number, the player in the middle.
glm::vec2 CrowdSpot(engine::Random& rng, glm::vec2 islandSize, bool player);
glm::vec2 HopPoint(glm::vec2 a, glm::vec2 control, glm::vec2 b, float t);

}  // namespace larder
