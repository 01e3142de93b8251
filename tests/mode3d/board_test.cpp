// The mode played in a world without a screen: the real scene, a heap settled under physics, taps through the
// pointer and the tap ray, and the tools, props and flights with their effects.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/ui_events.h"
#include "engine/gfx/world_point.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "mode3d/board/bezier_path_ctrl.h"
#include "mode3d/board/click_ctrl.h"
#include "mode3d/board/collect_queue.h"
#include "mode3d/board/ele_logic.h"
#include "mode3d/board/ele_obj.h"
#include "mode3d/board/layers.h"
#include "mode3d/board/prop_group_ui.h"
#include "mode3d/board/props.h"
#include "mode3d/effects/particles.h"
#include "mode3d/hud/combo_text.h"
#include "mode3d/hud/ele_camera_ui.h"
#include "mode3d/hud/game_star_ui.h"
#include "mode3d/hud/target_item_ui.h"
#include "mode3d/look/export_ele_obj.h"
#include "mode3d/look/object_looks.h"
#include "mode3d/mode3d_scene.h"
#include "mode3d/round.h"
#include "ui/text/ui_text_base.h"

namespace mode3d {
namespace {

namespace fs = std::filesystem;

// A small heap where the props and the key lie in reach; apples are the target.
constexpr const char* kPropsRound =
    R"({"rows": [
{"id": "props", "time": 90, "slots": 7, "targets": [{"id": "apple", "num": 3}], "heap": [{"id": "apple", "num": 3}, {"id": "egg", "num": 3}, {"id": "cookie", "num": 3}], "props": [{"id": "funnel", "num": 1}, {"id": "rocket", "num": 1}], "keys": [{"id": "key", "num": 1}], "tools": [{"id": "tol_06", "num": 1}], "startProps": []}
]})";

// Each test opens a real scene and then drives it by frames. The helpers look their objects up in
// the current world, so they keep working after a second Open, while pointers and references taken
// before it do not.
class ModeTest : public testing::Test {
 protected:
  // The world goes before the folder it was given its tables from. The log is shared by the whole
  // process, so its errors are cleared here, or the next test would find them.
  void TearDown() override {
    world_.reset();
    if (!dir_.empty()) fs::remove_all(dir_);
    engine::Log::ClearErrors();
  }

  // Opens the scene with the game's tables, or with this round table, and lets the heap settle.
  void Open(uint32_t seed, const std::string& rounds = "") {
    // Without a round table of its own a test plays the game's tables in place. With one, it gets
    // a folder that holds the given rounds beside copies of the two other tables.
    std::string tables = LARDER_SOURCE_ASSETS "/tables";
    if (!rounds.empty()) {
      // The process id keeps test processes that run side by side out of each other's tables. A
      // second Open in one test reuses the folder, hence the overwriting copy.
      dir_ = fs::temp_directory_path() / ("larder-mode3d-" + std::to_string(getpid()));
      fs::create_directories(dir_);
      for (const char* file : {"ele.json", "batter.json"}) {
        fs::copy_file(tables + "/" + file, dir_ / file, fs::copy_options::overwrite_existing);
      }
      std::ofstream(dir_ / "mode3d_rounds.json") << rounds;
      tables = dir_.string();
    }
    world_ = std::make_unique<engine::World>();
    // Seeded before the boot, so that whatever the scene draws while it is being built already
    // follows the seed.
    world_->Rng().Seed(seed);
    engine::UiEvents::Of(*world_);
    RegisterMode3DScene(*world_, tables);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(world_->Boot(kSceneName));
    // These three seconds are played time and come off the round's clock: a round of 5 seconds has
    // about 2 left when Open returns.
    Run(3);
  }

  // One frame as the application runs it: this frame's input, then the world.
  void Frame() {
    // Input queued before Frame is taken up here and seen by the tick that follows. To make a
    // press and a release two separate events, a frame has to run between them.
    world_->GetInput().BeginFrame();
    world_->Tick(1.0 / 60);
  }
  // Runs whole frames of a sixtieth of a second and drops any fraction: 1.5 seconds are 90 frames.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
  }
  // Precondition: the world holds a T. A missing one is recorded as a failure, but the reference
  // is formed all the same.
  template <class T>
  T& Find() {
    T* found = world_->FindObjectOfType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  EleLogic& TheBoard() { return Find<EleLogic>(); }
  CollectQueue& TheQueue() { return Find<CollectQueue>(); }
  Mode3DRound& TheRound() { return Find<Mode3DRound>(); }
  PropGroupUI& TheTools() { return Find<PropGroupUI>(); }

  // Presses where the drive would and releases on the next frame; false when no such object can be reached.
  // The heap may settle under the finger between looking and pressing: a press that took another object slides
  // off onto the HUD, as a player would, and looks again.
  bool Tap(const std::string& name) {
    // True means that the finger went down and up on an object of that name, any one of its kind.
    // Whether the row took it is for the caller to check.
    engine::Input& input = world_->GetInput();
    for (int attempt = 0; attempt < 4; ++attempt) {
      // Listed anew on each attempt, because the heap may have moved since the last one.
      const auto spots = ListTappables(*world_);
      auto spot = std::find_if(spots.begin(), spots.end(), [&](const TappableSpot& s) { return s.name == name; });
      if (spot == spots.end()) return false;
      input.QueuePointerMove(spot->window);
      input.QueuePointerDown(spot->window);
      Frame();
      // Known only after the frame that handled the press: this is what the tap ray really met.
      ClickObj* held = Find<ClickCtrl>().Selected();
      const glm::vec2 release = held && held->Id() == name ? spot->window : glm::vec2(270, 950);
      // The move off the object gets a frame of its own before the release, so that the wrong
      // object is let go and not collected.
      if (release != spot->window) {
        input.QueuePointerMove(release);
        Frame();
      }
      input.QueuePointerUp(release);
      Frame();
      if (release == spot->window) return true;
    }
    return false;
  }

  // Counts every element still on the board, whatever its state, so those waiting in the row or
  // flying are included until they are gone. The check on e passes over references whose element
  // no longer exists.
  int CountOf(const std::string& kind) {
    int n = 0;
    for (const auto& e : TheBoard().Elements()) n += e && e->eleid == kind ? 1 : 0;
    return n;
  }

  // Whatever happened, each element of the row is alive and has the slot of its place in the row; once the
  // flights are over it also stands on that slot.
  void ExpectRowConsistent(bool settled = true) {
    // Checks both ways: from the row to its elements here, and from the board's elements back to
    // the row at the end. Pass false while things are flying, when only the order and the handles
    // can be relied on.
    const auto& entries = TheQueue().Row().Entries();
    ASSERT_LE(static_cast<int>(entries.size()), TheQueue().Row().Capacity());
    for (size_t i = 0; i < entries.size(); ++i) {
      EleObj* e = TheBoard().ByHandle(entries[i].handle);
      ASSERT_NE(e, nullptr) << "the row keeps an element that is gone";
      EXPECT_EQ(e->posidx, static_cast<int>(i)) << e->eleid;
      if (!settled) continue;
      EXPECT_EQ(e->Host().Parent(), TheQueue().SlotPoint(static_cast<int>(i)))
          << e->eleid << " stands under another slot";
      EXPECT_NEAR(e->Host().LocalPosition().x, 0, 1e-3f) << e->eleid << " is not on its slot";
      EXPECT_TRUE(e->eleState == EleState::InQue_Wait || e->eleState == EleState::InQue_Removing);
    }
    if (!settled) return;
    // The way back: an element that believes it is in the row but has no entry there makes this
    // count larger than the row.
    int inRow = 0;
    for (const auto& e : TheBoard().Elements()) {
      if (e && (e->eleState == EleState::InQue_Wait || e->eleState == EleState::InQue_Removing)) ++inRow;
    }
    EXPECT_EQ(inRow, static_cast<int>(entries.size()));
  }

  std::unique_ptr<engine::World> world_;
  // Stays empty unless Open was given a round table, and TearDown removes a folder only when it is
  // set.
  fs::path dir_;
};

TEST_F(ModeTest, ThreeAlikeVanishAndStayCounted) {
  Open(7);
  // The three taps follow each other without a wait, so all three are still in the row on the next
  // line: a triple keeps its slots until its vanishing has played.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("apple"));
  EXPECT_EQ(TheQueue().Row().Size(), 3);
  Run(1.5f);
  EXPECT_EQ(TheQueue().Row().Size(), 0);
  // What is left of six apples. The tally below still has the three that vanished, so it does not
  // depend on the elements being there.
  EXPECT_EQ(CountOf("apple"), 3);
  EXPECT_EQ(TheBoard().tally.Collected("apple"), 3);
  EXPECT_EQ(TheRound().Outcome(), RoundOutcome::Playing);
  EXPECT_EQ(TheRound().Combo().Length(), 1) << "a merge is a link of the combo";
  EXPECT_TRUE(engine::Log::Errors().empty());
}

// The sprites of the result card on screen.
std::vector<std::string> ResultPictures(engine::World& world) {
  // Gives an empty list while there is no card, so a test lets the card appear before it asks.
  std::vector<std::string> out;
  if (engine::Node* card = world.SceneRoot().FindDeep("result")) {
    for (const engine::Image* image : card->GetAllInChildren<engine::Image>(true)) out.push_back(image->Sprite());
  }
  return out;
}

TEST_F(ModeTest, CollectingTheTargetsWinsAndAFullRowLoses) {
  std::vector<std::string> lines;
  // Added before Open, so the lines written during the boot are caught too. It holds a reference
  // to lines and is taken off again before the test ends.
  const int listener = engine::Log::AddListener(
      [&](engine::LogType, const std::string& message, const std::string&) { lines.push_back(message); });
  const auto count = [&](const std::string& line) { return std::ranges::count(lines, line); };
  Open(7);
  // Eight of the nine pieces the three targets need. The third apple arrives behind a doughnut and
  // is put next to the other two, in slot 2, which moves the doughnut to slot 3.
  for (const char* kind : {"apple", "apple", "doughnut", "apple", "doughnut", "carrot", "doughnut", "carrot"}) {
    ASSERT_TRUE(Tap(kind)) << kind;
    // Time for each triple to land and leave: a triple holds its slots until it has gone.
    Run(0.7f);
  }
  EXPECT_EQ(TheRound().Outcome(), RoundOutcome::Playing);
  EXPECT_GE(count("平移完成!"), 1) << "the third apple pushed the doughnut one slot on";
  EXPECT_EQ(count("胜利"), 0);
  ASSERT_TRUE(Tap("carrot"));
  // Won as soon as the ninth piece is taken, with no time run for its flight or the last merge.
  // The wait further down is for the card.
  EXPECT_EQ(TheRound().Outcome(), RoundOutcome::Won);
  EXPECT_EQ(count("胜利"), 1);
  EXPECT_EQ(count("失败"), 0);
  Run(0.5f);
  const auto won = ResultPictures(*world_);
  EXPECT_NE(std::ranges::find(won, "trophy"), won.end());

  Open(7);
  // Six different kinds, so nothing merges and six of the seven slots stay taken. The apple that
  // follows fills the last one.
  for (const char* kind : {"egg", "grapes", "cookie", "broccoli", "canned_food", "cheese"}) ASSERT_TRUE(Tap(kind));
  EXPECT_EQ(TheRound().Outcome(), RoundOutcome::Playing);
  ASSERT_TRUE(Tap("apple"));
  engine::Log::RemoveListener(listener);
  // The lines of both rounds are in the list, so this also says that the round won before did not
  // report a loss.
  EXPECT_EQ(count("失败"), 1);
  EXPECT_EQ(TheRound().Outcome(), RoundOutcome::Lost);
  EXPECT_EQ(TheRound().OutcomeReason(), "The row is full");
  Run(0.5f);
  const auto pictures = ResultPictures(*world_);
  EXPECT_NE(std::ranges::find(pictures, "no_entry"), pictures.end());
  EXPECT_EQ(std::ranges::find(pictures, "hourglass"), pictures.end()) << "the row is full, the time is not up";
  EXPECT_TRUE(ListTappables(*world_).empty()) << "the round is over";
  // A full row takes nothing more: the element stays on the heap, tappable.
  EleObj* spare = nullptr;
  // Any element still waiting on the heap will do; the loop ends with the last one.
  for (const auto& e : TheBoard().Elements()) {
    if (e && e->eleState == EleState::Col_Wait) spare = e.Get();
  }
  ASSERT_NE(spare, nullptr);
  // Called directly, because a finished round lists nothing that Tap could reach.
  spare->DOClick();
  EXPECT_EQ(spare->eleState, EleState::Col_Wait);
  EXPECT_EQ(TheQueue().Row().Size(), 7);
}

TEST_F(ModeTest, TheComboShowsItsThreeSizesAndItsStarsReachTheCounter) {
  Open(7);
  Mode3DRound& round = TheRound();
  engine::Node* popups = world_->SceneRoot().FindDeep("combo_popups");
  ASSERT_NE(popups, nullptr);
  // Names the pop-ups now on show and leaves out the one on its way out, so that a single size can
  // be expected after each link.
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& child : popups->Children()) {
      if (child->Name() != "combo_out") names.push_back(child->Name());
    }
    return names;
  };
  const glm::vec3 merge{0, 1, 0};
  // Links one and two of the combo, both within the same frame.
  round.PlayCombinationParticle(merge);
  round.PlayCombinationParticle(merge);
  EXPECT_TRUE(shown().empty()) << "two links show nothing";
  // Long enough for stars to have flown in, had the two links won any.
  Run(1);
  EXPECT_EQ(round.Stars(), 0) << "nor do they win stars";
  // The batter table's rows add 1 to 5 stars; links three to eight use its rows 3, 4, 5, 5, 5, 5.
  const std::vector<std::pair<int, const char*>> links = {{3, "combo_small"},  {4, "combo_small"},  {5, "combo_small"},
                                                          {6, "combo_medium"}, {7, "combo_medium"}, {8, "combo_large"}};
  // The calls come a tenth of a second apart, so the combo does not break and each new pop-up has
  // to push out the one before it.
  for (const auto& [length, size] : links) {
    round.PlayCombinationParticle(merge);
    EXPECT_EQ(shown(), std::vector<std::string>{size}) << "link " << length;
    Run(0.1f);
  }
  Run(0.4f);
  EXPECT_EQ(popups->Children().size(), 1u) << "each pop-up played out and went as the next came";
  // The stars count when they arrive, so the last ones need time to fly before the total is
  // compared.
  Run(1.5f);
  EXPECT_EQ(round.Stars(), 3 + 4 + 5 + 5 + 5 + 5);
  engine::Node* counter = world_->SceneRoot().FindDeep("stars");
  ASSERT_NE(counter, nullptr);
  auto* amount = counter->FindDeep("amount");
  ASSERT_NE(amount, nullptr);
  // The shown text and the counter's own number are checked apart, because either could lag behind
  // the round.
  EXPECT_EQ(amount->GetInChildren<larder::UITexts>(true)->text, "27");
  ASSERT_NE(counter->Get<GameStarUI>(), nullptr);
  EXPECT_EQ(counter->Get<GameStarUI>()->starNum, 27);
  ASSERT_EQ(popups->Children().size(), 1u);
  EXPECT_NE(popups->Children().front()->Get<ComboText>(), nullptr);
}

TEST_F(ModeTest, TheTimeRunningOutLoses) {
  Open(
      3,
      R"({"rows": [{"id": "short", "time": 5, "targets": [{"id": "apple", "num": 3}], "heap": [{"id": "apple", "num": 3}]}]})");
  EXPECT_EQ(TheRound().Outcome(), RoundOutcome::Playing);
  // Open has already played 3 of the 5 seconds, so these 2.1 take the clock just past zero.
  Run(2.1f);
  EXPECT_EQ(TheRound().Outcome(), RoundOutcome::Lost);
  EXPECT_EQ(TheRound().OutcomeReason(), "The time is up");
}

TEST_F(ModeTest, TheMagnifierTakesThreeOfAnUnfinishedTarget) {
  Open(7);
  // Read and not assumed, since the stock comes from the game's own round table.
  const int before = TheTools().Count(larder::KeyWords::Item_Search);
  ASSERT_TRUE(TheTools().OnPropItemClick(larder::KeyWords::Item_Search));
  EXPECT_EQ(TheTools().Count(larder::KeyWords::Item_Search), before - 1);
  Run(1.5f);
  const auto& tally = TheBoard().tally;
  // Nine pieces were wanted and three are taken. The sum runs over all three targets because the
  // test does not fix which of them is chosen.
  EXPECT_EQ(tally.Remaining("apple") + tally.Remaining("doughnut") + tally.Remaining("carrot"), 6);

  // Those waiting in the row go first and are not counted twice; the third comes from the heap.
  Open(
      7,
      R"({"rows": [{"id": "row", "time": 60, "targets": [{"id": "apple", "num": 3}], "heap": [{"id": "apple", "num": 6}, {"id": "egg", "num": 6}], "tools": [{"id": "tol_06", "num": 1}]}]})");
  // The row is egg, apple, apple when the magnifier is used, and the two apples are already in the
  // tally.
  ASSERT_TRUE(Tap("egg"));
  ASSERT_TRUE(Tap("apple"));
  ASSERT_TRUE(Tap("apple"));
  Run(1);
  ASSERT_TRUE(TheTools().OnPropItemClick(larder::KeyWords::Item_Search));
  Run(1.5f);
  // Two tapped and one fetched make 3; counting the waiting ones again would give 5. On the board
  // six apples less three leave 3.
  EXPECT_EQ(TheBoard().tally.Collected("apple"), 3);
  EXPECT_EQ(CountOf("apple"), 3);
  EXPECT_EQ(TheRound().Outcome(), RoundOutcome::Won);
  // The egg is what remains, and the check after it wants it on slot 0 with nothing still flying.
  ASSERT_EQ(TheQueue().Row().Size(), 1);
  ExpectRowConsistent();

  // Nothing left to find: the magnifier is not spent.
  Open(
      7,
      R"({"rows": [{"id": "none", "time": 60, "targets": [{"id": "egg", "num": 3}], "heap": [{"id": "apple", "num": 3}], "tools": [{"id": "tol_06", "num": 1}]}]})");
  // The round asks for eggs but its heap has none, so the call returns false before anything is
  // spent.
  EXPECT_FALSE(TheTools().OnPropItemClick(larder::KeyWords::Item_Search));
  EXPECT_EQ(TheTools().Count(larder::KeyWords::Item_Search), 1);
}

TEST_F(ModeTest, TheGlovesPutTheLastOneBackOnceAndSpendNothingOnAnEmptyRow) {
  Open(7);
  EXPECT_FALSE(TheTools().OnPropItemClick(larder::KeyWords::Item_Change)) << "an empty row";
  EXPECT_EQ(TheTools().Count(larder::KeyWords::Item_Change), 2);
  ASSERT_TRUE(Tap("egg"));
  Run(1);
  ASSERT_EQ(TheQueue().GetPopEleList().size(), 1u);
  // The list and the single getter have to name the same element, as the row holds just the one.
  EXPECT_EQ(TheQueue().GetPopEleList().front(), TheQueue().GetPopEle());
  ASSERT_TRUE(TheTools().OnPropItemClick(larder::KeyWords::Item_Change));
  // A second press during the flight back finds nothing left to take.
  EXPECT_TRUE(TheQueue().GetPopEleList().empty()) << "on its way back, no longer waiting";
  // Still within the flight back: the second use is refused and the count goes down by one in all,
  // from 2 to 1.
  Run(0.2f);
  EXPECT_FALSE(TheTools().OnPropItemClick(larder::KeyWords::Item_Change));
  EXPECT_EQ(TheTools().Count(larder::KeyWords::Item_Change), 1);
  Run(1.5f);
  EXPECT_EQ(TheQueue().Row().Size(), 0);
  // Putting an element back also takes it out of the tally, or the same egg could be counted
  // twice.
  EXPECT_EQ(TheBoard().tally.Collected("egg"), 0);
  int onHeap = 0;
  for (const auto& e : TheBoard().Elements()) {
    // State, body and layer all have to come back. An egg in the waiting state without its body or
    // the tappable layer would lie there out of reach.
    if (e->eleid == "egg" && e->eleState == EleState::Col_Wait && e->Body() && e->Host().Layer() == kTappableLayer)
      ++onHeap;
  }
  EXPECT_EQ(onHeap, 6);
}

TEST_F(ModeTest, TheFanBlowsTheHeapAndTheFreezeHoldsTheClock) {
  Open(7);
  ASSERT_TRUE(TheTools().OnPropItemClick(larder::KeyWords::Item_Refresh));
  Frame();
  int rising = 0;
  // One frame after the fan the upward speed is still near its peak, before gravity has had time
  // to slow it.
  for (const auto& e : TheBoard().Elements()) rising += e->Body() && e->Body()->LinearVelocity().y > 5 ? 1 : 0;
  EXPECT_GT(rising, 40);
  // Blown up, nothing rises over the band of the clock and the targets at the top of the screen.
  engine::Node* hud = world_->SceneRoot().Find("Hud");
  engine::Node* top = hud ? hud->Find("top") : nullptr;
  ASSERT_NE(top, nullptr);
  // Canvas heights are measured from the middle of the screen, so the top edge is at half the
  // HUD's height and the band's lower edge is found by going down from there.
  const float bandBottom = hud->Size().y * 0.5f - 34 - top->Size().y;
  float highest = -1e9f;
  // Looks at every one of the 90 frames, a second and a half, because the highest point could pass
  // between two samples.
  for (int frame = 0; frame < 90; ++frame) {
    Frame();
    for (const auto& e : TheBoard().Elements()) {
      // The top of the object, half a unit above its middle.
      const glm::vec3 tip = e->Host().WorldPosition() + glm::vec3(0, 0.45f, 0);
      // The limit belongs to the screen and not to the world, so each tip is projected through the
      // board's camera before it is compared.
      highest = std::max(highest, engine::WorldToCanvasPoint(*TheBoard().camera, tip).y);
    }
  }
  EXPECT_LT(highest, bandBottom);

  const int left = TheRound().Clock().SecondsLeft();
  ASSERT_TRUE(TheTools().OnPropItemClick(larder::KeyWords::Item_Frozen));
  EXPECT_EQ(TheTools().Count(larder::KeyWords::Item_Frozen), 0);
  engine::Node* button = world_->SceneRoot().Find("Hud/tools/tol_08");
  engine::Node* icon = button ? button->FindDeep("icon") : nullptr;
  ASSERT_NE(icon, nullptr);
  // The icon is away as soon as the freeze is used, and later comes back although the count is 0.
  EXPECT_FALSE(icon->ActiveSelf());
  Run(4.5f);
  // Four and a half seconds have been played and the clock shows the same number. The check after
  // two more seconds proves that it runs again.
  EXPECT_EQ(TheRound().Clock().SecondsLeft(), left);
  EXPECT_TRUE(icon->ActiveSelf()) << "the freeze's icon comes back";
  // Meanwhile the tint lies over the whole screen, in one colour out to its edges.
  engine::Node* frost = hud->FindDeep("frost");
  ASSERT_NE(frost, nullptr);
  EXPECT_TRUE(frost->ActiveInHierarchy());
  // The corners of the tint's own rectangle are carried through its transform, so scale and
  // position count too, and have to meet the edges of the HUD within half a unit.
  const engine::Rect area = frost->LocalRect();
  const glm::vec2 low(frost->TransformPoint(glm::vec3(area.Min(), 0)));
  const glm::vec2 high(frost->TransformPoint(glm::vec3(area.Max(), 0)));
  const glm::vec2 half = hud->Size() * 0.5f;
  EXPECT_NEAR(low.x, -half.x, 0.5f);
  EXPECT_NEAR(low.y, -half.y, 0.5f);
  EXPECT_NEAR(high.x, half.x, 0.5f);
  EXPECT_NEAR(high.y, half.y, 0.5f);
  ASSERT_NE(frost->Get<engine::Shape>(), nullptr);
  EXPECT_EQ(frost->Get<engine::Shape>()->style.outlineWidth, 0) << "a rim of another colour inside the screen's edge";
  Run(2);
  EXPECT_LT(TheRound().Clock().SecondsLeft(), left);
}

TEST_F(ModeTest, PropsAndKeysPlayAndTakeEffect) {
  Open(11, kPropsRound);
  const int left = TheRound().Clock().SecondsLeft();
  // What lies on the heap to be tapped glows; the glow stops with the tap.
  KeyObj* key = TheBoard().Keys().front().Get();
  ASSERT_TRUE(key->glowParticle && key->glowParticle->glowParticle1);
  EXPECT_TRUE(key->glowParticle->glowParticle1->IsEmitting());
  ASSERT_TRUE(Tap("funnel"));
  Run(0.8f);
  // A tapped prop stays in the list until its flight is over: two at 0.8 seconds, one at 2.
  EXPECT_EQ(TheBoard().Props().size(), 2u) << "still flying";
  Run(1.2f);
  EXPECT_EQ(TheBoard().Props().size(), 1u);
  // About two seconds of play have gone by since left was read, and still the clock stands at
  // least eight above it.
  EXPECT_GE(TheRound().Clock().SecondsLeft(), left + 8) << "the funnel's time arrived";

  ASSERT_TRUE(Tap("key"));
  EXPECT_FALSE(key->glowParticle->glowParticle1->IsAlive());
  Run(1);
  EXPECT_EQ(TheBoard().tally.Collected("key"), 1);
  EXPECT_TRUE(TheBoard().Keys().empty());

  ASSERT_TRUE(Tap("rocket"));
  // Timed to fall between the claim and the disappearance, while the three are marked but still on
  // the board.
  Run(0.95f);
  int claimed = 0;
  for (const auto& e : TheBoard().Elements()) claimed += e->eleState == EleState::Col_Removing ? 1 : 0;
  EXPECT_EQ(claimed, 3) << "three of a kind that is no target";
  Run(1);
  // Nine elements less the three claimed.
  EXPECT_EQ(TheBoard().Elements().size(), 6u);
  EXPECT_EQ(CountOf("apple"), 3) << "targets are never claimed";
  EXPECT_TRUE(engine::Log::Errors().empty());
}

// The effects that no rule of the round starts still play when asked and go when they are done.
TEST_F(ModeTest, TheSpareEffectsPlayAndGo) {
  Open(3);
  engine::Node& heap = *TheBoard().eleObjListParent.Get();
  // The effects are made as children of the heap, so comparing its child count before and after
  // shows whether they have gone.
  const size_t before = heap.Children().size();
  int finished = 0;
  RocketBaozhaParticle::Create(heap, {0, 2, 0}).Play([&finished] { ++finished; });
  engine::Ref<engine::Node> target(&TheBoard().Elements().front()->Host());
  FlyToTargetParticle::Create(heap, {0, 4, -1}).Play({target});
  Find<GameStarUI>().Test();
  // The burst and the flying effect. The star of the counter's own test hangs elsewhere and is
  // looked for by name.
  EXPECT_EQ(heap.Children().size(), before + 2);
  EXPECT_NE(world_->SceneRoot().FindDeep("double_star"), nullptr);
  Run(1.4f);
  // With the check 0.2 seconds later this pins the burst's callback between 1.4 and 1.6 seconds,
  // and to a single call.
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(world_->SceneRoot().FindDeep("double_star"), nullptr) << "the star has landed";
  Run(0.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(heap.Children().size(), before);
  EXPECT_TRUE(engine::Log::Errors().empty());
}

TEST_F(ModeTest, StartPropsClaimAndAddTime) {
  Open(
      5,
      R"({"rows": [{"id": "start", "time": 60, "targets": [{"id": "apple", "num": 3}], "heap": [{"id": "apple", "num": 3}, {"id": "egg", "num": 3}], "startProps": ["rocket", "funnel"]}]})");
  // Three eggs are the only others: the first volley takes them, the next two find nothing.
  EXPECT_EQ(CountOf("egg"), 0);
  EXPECT_EQ(CountOf("apple"), 3);
  // Open has already played three seconds, so a round of 60 could show 57 at most. More than 60
  // means that the funnel added time.
  EXPECT_GT(TheRound().Clock().SecondsLeft(), 60);
}

TEST_F(ModeTest, FastTapsDuringFlightsKeepTheRowConsistent) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    Open(seed);
    // The choices come from a generator apart from the world's, so picking a tap draws nothing
    // from the world's own random numbers.
    engine::Random pick(seed * 77);
    for (int step = 0; step < 60 && TheRound().Outcome() == RoundOutcome::Playing; ++step) {
      const auto spots = ListTappables(*world_);
      if (spots.empty()) break;
      // The upper end is left out, as the use of Range for an index below shows. A roll is 0 to
      // 19, so the gloves and the magnifier each get about one step in twenty.
      const int roll = pick.Range(0, 20);
      if (roll == 0) {
        TheTools().OnPropItemClick(larder::KeyWords::Item_Change);
      } else if (roll == 1) {
        TheTools().OnPropItemClick(larder::KeyWords::Item_Search);
      } else {
        // The result is ignored on purpose: the object may have slipped out of reach since the
        // list was made, and the next step carries on.
        Tap(spots[static_cast<size_t>(pick.Range(0, static_cast<int>(spots.size())))].name);
      }
      // Checked in the middle of things, so only handles and slot numbers are compared. Places are
      // checked after the three quiet seconds at the end.
      if (step % 7 == 0) ExpectRowConsistent(false);
    }
    Run(3);
    ExpectRowConsistent();
    // front() is evaluated only when the check fails, and then the list has at least one entry.
    EXPECT_TRUE(engine::Log::Errors().empty()) << engine::Log::Errors().front();
  }
}

TEST_F(ModeTest, HoldingAnElementShowsTheArcToItsSlotAndLettingGoClearsIt) {
  Open(7);
  ASSERT_TRUE(Tap("apple"));  // the row now holds an apple: the next apple's slot is 1
  Run(1);
  // Kept in a variable because apple below is an iterator into it.
  const auto spots = ListTappables(*world_);
  auto apple = std::find_if(spots.begin(), spots.end(), [](const TappableSpot& s) { return s.name == "apple"; });
  ASSERT_NE(apple, spots.end());
  engine::Input& input = world_->GetInput();
  input.QueuePointerMove(apple->window);
  input.QueuePointerDown(apple->window);
  Frame();
  auto& arcs = Find<BezierPathCtrl>();
  ASSERT_TRUE(arcs.lineRender);
  ASSERT_NE(Find<ClickCtrl>().Selected(), nullptr);
  EXPECT_TRUE(arcs.lineRender->IsActiveAndEnabled());
  const auto& line = arcs.lineRender->positions;
  // A path of n segments has n + 1 points, both ends included.
  ASSERT_EQ(line.size(), static_cast<size_t>(BezierPathCtrl::kPreviewSegments + 1));
  EXPECT_EQ(line.front(), Find<ClickCtrl>().Selected()->Host().WorldPosition());
  EXPECT_EQ(line.back(), TheQueue().SlotPoint(1)->WorldPosition());
  // Point 5 is the middle. On a quadratic curve with its control point addheight above the middle
  // m of the ends, the halfway point is a/4 + (m + h)/2 + b/4 = m + h/2, so half of addheight is
  // what shows.
  EXPECT_NEAR(line[5].y, (line.front().y + line.back().y) * 0.5f + arcs.addheight * 0.5f, 1e-4f)
      << "the middle is raised";

  // Slides off the apple with the finger still down; the arc has to go at that moment and not wait
  // for the release.
  input.QueuePointerMove({270, 950});
  Frame();
  EXPECT_FALSE(arcs.lineRender->IsActiveAndEnabled()) << "over the HUD nothing is held";
  input.QueuePointerUp({270, 950});
  Frame();
  EXPECT_EQ(TheQueue().Row().Size(), 1) << "letting go over empty space took nothing";
  // Without a start there is no path at all, which is told apart from an empty one.
  EXPECT_EQ(arcs.GetPath(nullptr, TheQueue().SlotPoint(0), 10), std::nullopt);
  // Zero segments still give one point, so the step along the curve is not divided by zero.
  EXPECT_EQ(arcs.GetPath({0, 0, 0}, {4, 0, 0}, 0).size(), 1u);
}

TEST_F(ModeTest, EachTargetHasAPreviewThatNoTapReachesAndThatGoesWhenItsTargetIsMet) {
  Open(7);
  const size_t onBoard = TheBoard().Elements().size();
  auto& previews = Find<EleCameraUI>();
  std::vector<std::string> ids;
  for (const auto& item : previews.eleCameraItemList) {
    ASSERT_TRUE(item && item->Preview());
    ids.push_back(item->eleid);
    // The preview carries the same component as an element on the heap, so the checks that follow
    // make sure that no body, collider or layer lets physics or the tap ray find it.
    auto* shown = item->Preview()->Get<ClickObj>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Body(), nullptr);
    EXPECT_FALSE(shown->collider->IsActiveAndEnabled());
    EXPECT_EQ(item->Preview()->Layer(), kUntappableLayer);
    EXPECT_EQ(item->Preview()->GetInChildren<GlowParticle>(true), nullptr) << "a preview does not glow";
  }
  // The targets come in the order of the round, with the key after them. The index 0 used below
  // relies on apples being first.
  EXPECT_EQ(ids, (std::vector<std::string>{"apple", "doughnut", "carrot", "key"}));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("apple"));
  Run(2.5f);
  EXPECT_FALSE(previews.eleCameraItemList[0]->parent->ActiveSelf()) << "the apples are collected";
  engine::Node* band = world_->SceneRoot().FindDeep("targets");
  ASSERT_NE(band, nullptr);
  auto* apples = band->Find("apple") ? band->Find("apple")->Get<TargetItemUI>() : nullptr;
  ASSERT_NE(apples, nullptr);
  // The counter has caught up with its target by now: the wait above covers the flights and the
  // farewell of the item.
  EXPECT_EQ(apples->recnum, apples->targetnum);
  EXPECT_FALSE(apples->Host().ActiveSelf()) << "the met target went with its preview";
  EXPECT_TRUE(apples->finishNode && apples->finishNode->ActiveSelf());
  EXPECT_TRUE(previews.eleCameraItemList[1]->parent->ActiveSelf());
  EXPECT_EQ(TheBoard().Elements().size(), onBoard - 3) << "the previews are not on the board";

  // An item of its own, outside the scene's list, to show that an unknown id is refused and leaves
  // no half-made preview behind.
  engine::Node& spare = world_->SceneRoot().AddChild("spare");
  auto& none = spare.Add<EleCameraItem>();
  none.parent = &spare;
  EXPECT_FALSE(none.SetUpData("no_such_element", TheRound().table));
  EXPECT_EQ(none.Preview(), nullptr);
}

TEST_F(ModeTest, NothingLeavesTheCrateAndASeedRepeats) {
  std::vector<glm::vec2> first;
  // Seed 1 comes first and again last, with three other rounds between, so anything left over from
  // an earlier world would show as a difference.
  for (uint32_t seed : {1u, 2u, 3u, 4u, 1u}) {
    Open(seed);
    if (seed == 1 && first.empty()) {
      for (const auto& s : ListTappables(*world_)) first.push_back(s.window);
    } else if (seed == 1) {
      std::vector<glm::vec2> again;
      for (const auto& s : ListTappables(*world_)) again.push_back(s.window);
      // Compared exactly, without a tolerance: with the same seed and fixed frames the heap has to
      // settle in the very same places.
      EXPECT_EQ(again, first);
    }
    // Two blows, each followed by time to fall, to give elements the chance to jump the walls.
    for (int blow = 0; blow < 2; ++blow) {
      TheTools().OnPropItemClick(larder::KeyWords::Item_Refresh);
      Run(2.5f);
    }
    Run(4);
    for (const auto& e : TheBoard().Elements()) {
      const glm::vec3 p = e->Host().WorldPosition();
      // Bounds in world units around the crate. The lower one for y catches an element that sank
      // through the floor, the upper one an element still in the air after the four seconds.
      EXPECT_TRUE(std::abs(p.x) < 3 && p.z > -2.7f && p.z < 3.5f && p.y > -0.2f && p.y < 9) << "seed " << seed;
    }
  }
}

TEST(ExportEleObjTest, RawModelsBecomeElementObjectsStandingWhereTheModelsWere) {
  engine::World world;
  engine::Node& raw = world.SceneRoot().AddChild("raw");
  engine::Node& out = world.SceneRoot().AddChild("out");
  const ObjectLook* apple = FindLook("apple");
  ASSERT_NE(apple, nullptr);
  engine::Node& model = raw.AddChild("apple");
  // Off the origin, so that a copy placed at zero would be noticed in the distances checked at the
  // end.
  model.SetLocalPosition({2, 1, 0});
  model.Add<engine::MeshRenderer>(apple->mesh);
  // A child without a mesh: Check reports it in the log and leaves it out of changeList.
  raw.AddChild("empty");
  auto& exporter = world.SceneRoot().AddChild("exporter").Add<ExportEleObj>();
  exporter.modeFrom = &raw;
  exporter.exportTarget = &out;
  std::vector<std::string> lines;
  const int listener = engine::Log::AddListener(
      [&](engine::LogType, const std::string& message, const std::string&) { lines.push_back(message); });
  exporter.Check();
  engine::Log::RemoveListener(listener);
  ASSERT_EQ(exporter.changeList.size(), 1u);
  // The whole line has to match, and the child's name stands in it directly before "meshFilter"
  // with no space.
  EXPECT_NE(std::ranges::find(lines, "child: emptymeshFilter is null"), lines.end());

  EXPECT_EQ(exporter.Export(), 1);
  world.Tick(1.0 / 60);
  // Exports again over the first result. The return value is the number made by this call, not the
  // total.
  EXPECT_EQ(exporter.Export(), 1) << "a second export replaces the first";
  // The newest child is taken from the back, because the one it replaces may still be listed until
  // the next tick. After that tick exactly one child is left.
  engine::Node& made = *out.Children().back();
  EXPECT_EQ(made.Name(), "apple");
  auto* element = made.Get<EleObj>();
  ASSERT_NE(element, nullptr);
  ASSERT_TRUE(element->model && element->bottom && element->collider && element->outline);
  EXPECT_NE(element->Body(), nullptr);
  // The model is a node of its own below the element, and this link leads from it back to the
  // element.
  EXPECT_EQ(element->model->Get<BindObj>()->owner.Get(), element);
  // The outline draws the very same mesh as the look and not a copy.
  EXPECT_EQ(element->outline->mesh, apple->mesh);
  EXPECT_EQ(element->outline->outlineWidth, 6);
  const glm::vec3 modelAt = element->model->WorldPosition(), bottomAt = element->bottom->WorldPosition();
  EXPECT_NEAR(glm::distance(modelAt, glm::vec3(2, 1, 0)), 0, 1e-4f) << "the copy stands where the model stood";
  EXPECT_NEAR(glm::distance(bottomAt, glm::vec3(2, 1, 0)), 0, 1e-4f) << "the base is the model's origin";
  world.Tick(1.0 / 60);
  EXPECT_EQ(out.Children().size(), 1u);
}

}  // namespace
}  // namespace mode3d
