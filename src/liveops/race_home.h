// What the races share on the home screen and in their strips under the level-start dialog: a pop-up task that
// opens a race's dialog and ends when it closes, the queueing of such a task (the queue runs at once when it is
// idle), the placing of a race's icon in an activity column, the opening of a dialog with a close action, the
// strips' join view, racer cells and clocks, the banner check, and the pack cells of a reward.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "framework/core/game_object_event.h"
#include "level_ui/dialogs/start/lv_start_bottom.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home/main_scene_tasks.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/kit/kit.h"
#include "ui/widgets/main_scene_activity_icon.h"

namespace larder {

class UITexts;
class UIButton;
class UIDateTimeWidget;
class Npc;

// One racer of a strip's standings, in a cell of its own: avatar, place, name and score, and a mark that covers
// the cell while the racer is still awaited.
struct StripRacerCell {
  engine::Ref<engine::Node> root;
  engine::Ref<UITexts> userName, userStar, userRank;
  engine::Ref<engine::Node> avatar, lockedMark;
};
// A cell in `row`, named "racer" + `index`, with `scoreIcon` beside the score.
StripRacerCell BuildStripRacerCell(engine::Node& row, int index, const std::string& scoreIcon);
// Shows the racer in the cell with `score`, uncovering it.
void ShowStripRacer(StripRacerCell& cell, const Npc& racer, int score);

// The standings of a strip in `ranks`: the caption and the clock above, five racer cells side by side; the
// clock's text is returned and the cells are added to `cells`.
UITexts* BuildStripStandings(engine::Node& ranks, const std::string& caption, std::vector<StripRacerCell>& cells);

// A clock pill of the strips, by its text.
UITexts* StripClockText(engine::Node& parent, float width);

// A queued pop-up of a race: `open` shows its dialog and calls the finish it is given when the dialog closes. It
// starts `delay` seconds after its turn comes; with `autoFinish` it also ends that many seconds after it starts,
// whether or not its dialog is still open.
class RaceTask : public MainSceneTask {
 public:
  RaceTask(std::string type, std::string apuw, std::function<void(std::function<void()> finish)> open,
           float delay = 0.5f, float autoFinish = 0)
      : type_(std::move(type)),
        apuw_(std::move(apuw)),
        open_(std::move(open)),
        delay_(delay),
        autoFinish_(autoFinish) {}
  void OnStart() override;
  float GetDelayStart() override { return delay_; }
  std::string GetSortAPUWJsonId() override { return apuw_; }
  std::string TypeName() const override { return type_; }

 private:
  std::string type_, apuw_;
  std::function<void(std::function<void()>)> open_;
  float delay_;
  float autoFinish_;
};

// Adds the task to the home queue; once the visit's first run has come it also runs the queue, so a task added
// while home is idle starts. Before that the first run picks it in its priority's turn.
void QueueRaceTask(std::shared_ptr<MainSceneTask> task);

// A race's icon put into a new slot of a home column (`name` + "_slot", the icon's node `name` + "_icon") with the
// shared round look; the button is named `button`. Nothing when home has no columns or the column is full.
template <class T>
struct PlacedIcon {
  T* icon = nullptr;
  UITexts* time = nullptr;
  UIButton* button = nullptr;
};
template <class T>
PlacedIcon<T> PlaceRaceIcon(engine::Node& homeRoot, ActivityColumns::Side side, const std::string& name,
                            const std::string& button, const std::string& sprite) {
  auto* columns = homeRoot.GetInChildren<ActivityColumns>();
  engine::Node* slot = columns ? columns->AddSlot(side, name + "_slot") : nullptr;
  if (!slot) return {};
  engine::Node& node = slot->AddUiChild(name + "_icon");
  node.Stretch();
  T& icon = node.Add<T>();
  kit::ActivityIconParts parts = kit::ActivityIcon(node, button, sprite, kit::Bind(icon, &T::OnButtonClick));
  return {&icon, parts.time, parts.button};
}

// Opens the dialog `nick` (none for null) and runs `onClose` once it has closed.
template <typename T>
T* OpenWithClose(const char* nick, std::function<void()> onClose) {
  T* dialog = nick ? UIDialogMgr::Open<T>(nick) : nullptr;
  if (dialog && onClose) dialog->OnCloseFinishAction = std::move(onClose);
  return dialog;
}

// The join view of a race's strip: counts down to the race's end once a second; its button joins the race and
// then runs the start action the strip gave it (which swaps it for the standings).
class RaceJoinView : public engine::Component {
 public:
  engine::Ref<UITexts> time;
  engine::LocalTime endTime;
  // Where the view keeps its start action, under the race's own name; none for a view whose strip finds its
  // next view by itself.
  virtual std::function<void()>* StartAction() { return nullptr; }

 protected:
  void OnStart() override;
  // The end the view counts to; none without the race's record.
  virtual std::optional<engine::LocalTime> RaceEnd() const = 0;
};

// The standings view of a race's strip: counts down to the race's end, leaves once it has passed, and shows the
// racers, revealed one by one the first time a run is looked at.
class RaceStandingView : public engine::Component {
 public:
  engine::Ref<UITexts> time;
  engine::LocalTime endTime;
  void RefreshTime();
  virtual void UpdateRankList() = 0;
  virtual void UpdateProgressRankList() = 0;

 protected:
  void OnStart() override;
  virtual std::optional<engine::LocalTime> RaceEnd() const = 0;
  // True the first time a run is looked at, which the race then remembers.
  virtual bool FirstLook() = 0;
};

// The strip of a race with a join view and a standings view: the race says which one shows, a join swaps the
// first for the second, and every change of the race's state asks again.
class RaceStripManager : public LvStartBottomClip {
 public:
  engine::Ref<RaceJoinView> allowToStartGame;
  engine::Ref<RaceStandingView> allowToRankGame;
  void UpdateUI();

 protected:
  enum class View { None, Join, Standings };
  void OnStart() override;
  // The race's state-change event; null without its record.
  virtual GameObjectEvent<>* StateEvent() = 0;
  virtual View Wanted() = 0;
};

// The join view of a race's strip, a child `start` of the strip's face holding the view T: the race's picture,
// an invitation with the clock, and the join button `button` with its label, running `onClick` of the view.
template <class T>
  requires std::derived_from<T, RaceJoinView>
T& StripJoinView(engine::Node& face, const std::string& sprite, const std::string& invitation,
                 const std::string& button, void (T::*onClick)(), const std::string& label = "tx2203") {
  engine::Node& start = face.AddUiChild("start");
  start.Stretch();
  T& view = start.Add<T>();
  engine::Node& row = kit::Row(start, 24);
  kit::Icon(row, sprite, 150);
  engine::Node& words = kit::Column(row, 8);
  kit::Caption(words, invitation, {440, 90}, 38);
  view.time = StripClockText(words, 260);
  kit::Button(row, button, {.label = label, .size = {260, 130}, .onClick = kit::Bind(view, onClick), .pop = false});
  return view;
}

// An activity's round icon (the kit's) on `slot`, its clock pill's label kept in `timeText` and first showing
// `label`; the button is returned.
UIButton& RaceIconLook(engine::Node& slot, const std::string& name, const std::string& sprite, const std::string& label,
                       engine::Ref<UITexts>& timeText, std::function<void()> onClick);

// Shows or hides an icon's countdown with its pill.
void ShowIconTime(UITexts* timeText, bool shown);

// The cells of an item pack's contents (nothing for an unknown pack, which is logged).
void PackCells(engine::Node& parent, const std::string& packId, float size);

// Whether a banner ad is on screen, which keeps an idle race's strip away.
bool BannerShowing();

// Shows the dialogs' countdown to `end` in `text`, refreshed once a second for as long as `owner` runs; without
// an end the clock (with its pill) is hidden.
void RunDialogCountdown(engine::Component& owner, UITexts* text, std::optional<engine::LocalTime> end);

// The time left until `end` in the dialogs' form, "00:00" once it has passed.
std::string DialogCountdown(const engine::LocalTime& end);

// The time left until `end` in seconds, from the records' clock.
double SecondsUntil(const engine::LocalTime& end);

}  // namespace larder
