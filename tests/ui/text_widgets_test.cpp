// Texts, numbers and clocks: the countdown forms and their clamp at zero, the short number forms, the rolled
// number and the letter-by-letter reveal, the localisation's choice of language, translation of ids inside texts
// and live switching; and two small layout helpers, the position tracker and the content's own height.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/world.h"
#include "framework/extensions/transform_extensions.h"
#include "ui/localisation/language_mgr.h"
#include "ui/localisation/language_text.h"
#include "ui/text/ui_clocks.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"
#include "ui/text/ui_text_effects.h"
#include "ui/widgets/scroll_helpers.h"
#include "ui_app.h"

namespace larder::testing {
namespace {

// Every test gets its own world on a manual wall clock, which only Run moves forward. Countdown
// targets can therefore be given as exact distances from Now(), and a label can be compared
// straight after the call that fills it.
class TextWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetClock(clock);
    // The limit on a frame's delta lies far above Run's 0.25 s step, so the world's time and the
    // wall clock advance together.
    world.Time().SetMaxDelta(10);
  }
  // The language cache is static and outlives the world, so it is emptied before the next test.
  void TearDown() override { LanguageMgr::ClearCache(); }
  // Each call makes a new node. The label goes on the same node as the widget because Shown reads
  // it from there; `node` hands the node out to tests that add more components or hide it.
  template <class T>
  T& Widget(engine::Node** node = nullptr) {
    T* made = nullptr;
    world.Batch([&] {
      engine::Node& n = world.SceneRoot().AddUiChild("text");
      n.Add<engine::Label>();
      made = &n.Add<T>();
      if (node) *node = &n;
    });
    return *made;
  }
  // Takes whole quarter-second steps, rounding up: Run(0.5) makes two, Run(0.6) would make three.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      // The wall clock moves first, so that a widget reading it during the tick sees the new time.
      clock->Advance(0.25);
      world.Tick(0.25);
    }
  }
  static std::string Shown(const engine::Component& c) { return c.Host().Get<engine::Label>()->Text(); }

  // Four languages; German lacks one text.
  LanguageMgr& Languages(const std::string& device, const std::string& stored = "",
                         std::vector<std::string> skips = {}) {
    // The table below has no column for these six, so they join the caller's skips; English,
    // German, CN and CNT remain.
    for (const char* unused : {"Italian", "French", "Portuguese", "Korean", "Spanish", "Japanese"}) {
      skips.emplace_back(unused);
    }
    LanguageMgr::ClearCache();
    // The choice must be stored before the manager exists, since the language is already chosen
    // when this function returns. An empty `stored` writes nothing and leaves an earlier choice in
    // place.
    if (!stored.empty()) world.Preferences().SetString(LanguageMgr::languageKeyStr, stored);
    LanguageMgr* made = nullptr;
    world.Batch([&] {
      made = &world.SceneRoot().AddChild("Language").Add<LanguageMgr>();
      made->deviceLanguage = device;
      made->skips = std::move(skips);
      made->jsonAsset = R"([
        {"id": "tx0001", "English": "Hello [val1] and [val2]", "German": "Hallo [val1] und [val2]", "CN": "你好[val1][val2]", "CNT": "妳好[val1][val2]"},
        {"id": "tx0002", "English": "Play", "German": "Spielen", "CN": "开始", "CNT": "開始"},
        {"id": "tx0003", "English": "Name", "CN": "名字", "CNT": "名字"}])";
    });
    return *made;
  }

  std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
  engine::World world;
};

// The two widgets differ only in padding: 1 day 5 hours is "1D 05H" in one and "1D 5H" in the
// other. A zero second unit is dropped, and below an hour both switch to minutes and seconds, so
// 247 s gives 4 * 60 + 7, "04:07 " with its trailing space.
TEST_F(TextWidgetsTest, CountdownsShowTheirFormsAndStopAtZero) {
  const struct {
    double left;
    const char* dateWidget;
    const char* timeString;
  } cases[] = {
      {86400 + 5 * 3600, "1D 05H", "1D 5H"},
      {2 * 86400, "2D", "2D"},
      {5 * 3600, "05H", "5H"},
      {5 * 3600 + 180, "05H 03M", "5H 3M"},
      {247, "04:07 ", "04:07 "},
      {0, "00:00 ", "00:00 "},
      {-247, "00:00 ", "00:00 "},
      {-86400 * 3, "00:00 ", "00:00 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    auto& date = Widget<UIDateTimeWidget>();
    date.dateTimeText = &date.Host().Add<UITexts>();
    date.SetDateTimeCountDown(clock->Now().AddSeconds(c.left));
    EXPECT_EQ(Shown(date), c.dateWidget);
    auto& string = Widget<UITimeString>();
    string.SetTargetDate(clock->Now().AddSeconds(c.left), 0);
    EXPECT_EQ(Shown(string), c.timeString);
  }
  auto& counter = Widget<UITimeCounter>();
  // The fraction is dropped: 125.4 s is 2 min 5 s. This form has no trailing space.
  counter.SetSeconds(125.4f, 0);
  EXPECT_EQ(Shown(counter), "02:05");
  counter.SetSeconds(-5, 0);
  EXPECT_EQ(Shown(counter), "00:00");
  // With an empty pattern the hours are always there and the fraction takes seven digits: 3725.5 =
  // 3600 + 2 * 60 + 5.5.
  EXPECT_EQ(FormatTimeSpan(3725.5, ""), "01:02:05.5000000");
}

TEST_F(TextWidgetsTest, APassedCountdownTellsOnce) {
  auto& past = Widget<UIDateTimeWidget>();
  past.dateTimeText = &past.Host().Add<UITexts>();
  int passed = 0;
  past.GetOnPassTimeEvent().AddListener(past, [&] { ++passed; });
  // A target already in the past tells inside this call, before any tick, and the ticks after it
  // add nothing.
  past.SetDateTimeCountDown(clock->Now().AddSeconds(-10));
  EXPECT_EQ(passed, 1);
  Run(3);
  EXPECT_EQ(passed, 1);
  // One that runs out while it is shown tells when it gets there, and then stands at zero.
  past.SetDateTimeCountDown(clock->Now().AddSeconds(2.5));
  // The new target arms the event again. After 2 s half a second is left, so the count stays at 1;
  // the next 3 s cross zero and add exactly one.
  Run(2);
  EXPECT_EQ(passed, 1);
  Run(3);
  EXPECT_EQ(passed, 2);
  EXPECT_EQ(Shown(past), "00:00 ");
}

// Without a pattern the shortened value is cut, so 1999 is "1K"; with "#0.00" it is rounded and
// loses its trailing zeros, so 1.999 becomes 2.00 and then "2K". Values below minBMK stay whole,
// as 9999 does under 10000.
TEST_F(TextWidgetsTest, NumbersShortenWithTheirUnit) {
  const struct {
    int value;
    const char* pattern;
    int minBMK;
    const char* shown;
  } cases[] = {
      {999, "", 1000, "999"},
      {1000, "", 1000, "1K"},
      {1999, "", 1000, "1K"},
      {2500000, "", 1000, "2M"},
      {1000000000, "", 1000, "1B"},
      {9999, "", 10000, "9999"},
      {1050, "#0.00", 1000, "1.05K"},
      {1100, "#0.00", 1000, "1.1K"},
      {1004, "#0.00", 1000, "1K"},
      {1500, "#0.00", 1000, "1.5K"},
      {1234, "#0.00", 1000, "1.23K"},
      {1999, "#0.00", 1000, "2K"},
      {12345678, "#0.00", 1000, "12.35M"},
  };
  auto& numbers = Widget<UINumbers>();
  numbers.useBMK = true;
  for (const auto& c : cases) {
    numbers.format = c.pattern;
    numbers.minBMK = c.minBMK;
    numbers.SetNum(c.value);
    EXPECT_EQ(Shown(numbers), c.shown) << c.value << " " << c.pattern;
  }
}

// A stored name matches whatever its case ("english"), and an unknown one ("Klingon") gives way to
// the device's language. Where CN is skipped, zh_CN falls to CNT; a device language without a pack
// ends at English.
TEST_F(TextWidgetsTest, TheLanguageIsTheStoredChoiceElseTheDevicesElseTheDefault) {
  const struct {
    const char* device;
    const char* stored;
    std::vector<std::string> skips;
    const char* chosen;
  } cases[] = {
      {"zh_CN", "", {}, "CN"},
      {"zh_CN", "", {"CN"}, "CNT"},
      {"zh_TW", "", {}, "CNT"},
      {"de_DE", "", {}, "German"},
      {"de_DE", "english", {}, "English"},
      {"ru_RU", "", {}, "English"},
      {"de_AT", "Klingon", {}, "German"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.device) + " / " + c.stored);
    // A choice left by the previous case would outrank the device's language in cases that store
    // none.
    world.Preferences().DeleteAll();
    LanguageMgr& mgr = Languages(c.device, c.stored, c.skips);
    ASSERT_TRUE(mgr.curLanguage);
    EXPECT_EQ(mgr.curLanguage->Name(), c.chosen);
    // The tick lets the old manager go before the next case adds its own.
    world.Destroy(mgr.Host());
    world.Tick(0.01);
  }
}

// An argument without a placeholder is ignored (the 7), and a null one fills in as empty. Ids need
// no separator between them, while "tx00" is too short to count as one and stays as written.
TEST_F(TextWidgetsTest, TranslationsFillPlaceholdersAndIdsInsideTexts) {
  LanguageMgr& mgr = Languages("en_US");
  EXPECT_EQ(mgr.TranslateFormat("tx0001", 5, 3, 7), "Hello 5 and 3");
  EXPECT_EQ(mgr.TranslateFormat("tx0001", nullptr, "x"), "Hello  and x");
  EXPECT_EQ(mgr.Translate("t0"), "");
  EXPECT_EQ(mgr.Translate("tx0404"), "tx0404");
  EXPECT_EQ(LanguageText::TranslateStrings("tx0002tx0003"), "PlayName");
  EXPECT_EQ(LanguageText::TranslateStrings("tx0002 5 tx0002"), "Play 5 Play");
  EXPECT_EQ(LanguageText::TranslateStrings("<b>tx0003</b> tx00"), "<b>Name</b> tx00");
  // The names of packs are matched exactly when the language is changed.
  mgr.ChangeLanguage("german");
  EXPECT_EQ(mgr.curLanguage->Name(), "English");
  mgr.ChangeLanguage("German");
  EXPECT_EQ(mgr.Translate("tx0003"), "tx0003");  // a missing cell shows the id, with no fallback
  EXPECT_EQ(world.Preferences().GetString(LanguageMgr::languageKeyStr), "German");
}

TEST_F(TextWidgetsTest, TranslatedWidgetsSwitchLanguageEvenWhileHidden) {
  LanguageMgr& mgr = Languages("en_US");
  engine::Node* node = nullptr;
  auto& texts = Widget<UITexts>(&node);
  world.Batch([&] { node->Add<LanguageText>().transText = true; });
  texts.prefix = "> ";
  texts.SetText("tx0002");
  EXPECT_EQ(Shown(texts), "> Play");
  // The language changes while the node is inactive, so the text has to catch up when it is shown
  // again. The prefix stays outside the translation throughout.
  node->SetActive(false);
  mgr.ChangeLanguage("German");
  node->SetActive(true);
  EXPECT_EQ(Shown(texts), "> Spielen");
  // An emptied text shows nothing rather than the last translation.
  texts.SetText("");
  EXPECT_EQ(Shown(texts), "> ");
}

TEST_F(TextWidgetsTest, ARolledNumberClimbsToItsEndAndAnImmediateOneStopsIt) {
  engine::Node* node = nullptr;
  auto& numbers = Widget<UINumbers>(&node);
  // Sets the start of the roll: the first number told must not lie below 10.
  numbers.SetNum(10);
  UINumbersEffects* roll = nullptr;
  world.Batch([&] { roll = &node->Add<UINumbersEffects>(); });
  roll->numbers = &numbers;
  std::vector<int> told;
  roll->OnNumberChangeAction = [&](int value) { told.push_back(value); };
  roll->SetNumbers(40, false);
  Run(0.5);  // a third of a second at the default speed
  EXPECT_EQ(Shown(numbers), "40");
  EXPECT_FALSE(roll->isRunning);
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_GE(told.front(), 10);
  EXPECT_EQ(told.back(), 40);
  // The second call comes before any tick. If it did not cancel the roll, the following ticks
  // would carry the label on towards 100.
  roll->SetNumbers(100, false);
  roll->SetNumbers(7, true);
  Run(0.5);
  EXPECT_EQ(Shown(numbers), "7");
  EXPECT_EQ(told.back(), 7);
}

TEST_F(TextWidgetsTest, ATrackerFollowsItsTargetAndContentTakesItsOwnHeight) {
  engine::Node* target = nullptr;
  engine::Node* follower = nullptr;
  engine::Node* content = nullptr;
  UIScreenPosTrack* tracker = nullptr;
  world.Batch([&] {
    target = &world.SceneRoot().AddUiChild("target");
    follower = &world.SceneRoot().AddUiChild("follower");
    tracker = &follower->Add<UIScreenPosTrack>();
    content = &world.SceneRoot().AddUiChild("content");
    // Only y is replaced by moveY; x stays 12.
    content->SetAnchoredPosition({12, 300});
    auto& own = content->Add<ScrollRectContent>();
    own.customY = true;
    own.moveY = -40;
  });
  Run(0.25);
  EXPECT_EQ(content->AnchoredPosition(), glm::vec2(12, -40));
  // The offset is added to the target's position: (100, 200) + (5, -10) gives (105, 190) after the
  // next tick.
  tracker->SetupTrack(target, {5, -10});
  target->SetAnchoredPosition({100, 200});
  Run(0.25);
  EXPECT_EQ(follower->AnchoredPosition(), glm::vec2(105, 190));
  // The offset is still replaced, so the follower lands on (-50, 0) and not on (-45, -10).
  tracker->SetupTrack(nullptr, {0, 0});  // keeps its target
  target->SetAnchoredPosition({-50, 0});
  Run(0.25);
  EXPECT_EQ(follower->AnchoredPosition(), glm::vec2(-50, 0));
}

// With the game's fonts: a reveal of 12 letters a second shows a 24-letter text in about 2 s of real time, also
// while the game's time stands still, one letter a frame at the most.
TEST(TextEffects, LettersAppearOneByOneInRealTime) {
  // Declared before the app so that it is destroyed after it, when nothing uses the folder any
  // more.
  TempFolder folder;
  UiApp app({.dataDir = folder.Path()});
  engine::Label* label = nullptr;
  UITextEffects* effects = nullptr;
  app.World().Batch([&] {
    engine::Node& node = app.Screen().AddUiChild("typed");
    node.SetSize({900, 200});
    label = &node.Add<engine::Label>();
    label->SetText("abcdefghijklmnopqrstuvwx");
    effects = &node.Add<UITextEffects>();
  });
  app.Frames(1);
  app.World().Time().SetTimeScale(0);
  effects->PlayEffect();
  EXPECT_EQ(label->Style().visibleCharacters, 0);
  // 60 frames are one second, about 12 letters; the bounds of 6 and 18 leave room for frame
  // rounding. The 90 frames below bring it to 2.5 s, past the 2 s the text needs, and -1 then
  // means no limit on the letters.
  app.Frames(60);
  EXPECT_TRUE(effects->isPlaying);
  EXPECT_GT(label->Style().visibleCharacters, 6);
  EXPECT_LT(label->Style().visibleCharacters, 18);
  app.Frames(90);
  EXPECT_TRUE(effects->HasFinishShowAll());
  EXPECT_EQ(label->Style().visibleCharacters, -1);
  effects->PlayEffect();
  effects->ShowAll();
  EXPECT_EQ(label->Style().visibleCharacters, -1);
}

}  // namespace
}  // namespace larder::testing
