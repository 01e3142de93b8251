// The flying prizes and the tips: icons leave one by one for their target, which takes one punch at a time, and
// a tip rises and goes within a second.
#include <gtest/gtest.h>

#include "engine/node.h"
#include "ui/feedback/ui_prize_mgr.h"
#include "ui/feedback/ui_tip_mgr.h"
#include "ui_app.h"

namespace larder::testing {
namespace {

int Icons(engine::Node& parent) {
  int n = 0;
  for (const auto& child : parent.Children()) n += child->Name() == "prize" && !child->IsDestroying();
  return n;
}

TEST(FeedbackTest, PrizesFlyOneByOneAndTheTargetTakesOnePunchAtATime) {
  TempFolder folder;
  UiApp app({.dataDir = folder.Path()});
  UIPrizeMgr* prizes = UIPrizeMgr::Ins();
  ASSERT_TRUE(prizes);
  engine::Node& parent = prizes->Host();
  engine::Node& target = app.Screen().AddUiChild("counter");
  target.Place({0.5f, 1}, {0, -100}, {200, 80});
  prizes->PlayFlyPrize(10, UIPrizeMgr::FlyPrizeType::Star, &parent, nullptr, &target, &target);
  prizes->PlayFlyPrize(3, UIPrizeMgr::FlyPrizeType::Gold, &parent, nullptr, &target, &target);
  EXPECT_EQ(Icons(parent), 13);  // all scattered at once
  app.Frames(1);
  float swing = 0;
  for (int i = 0; i < 90; ++i) {
    app.Frames(1);
    swing = std::max(swing, std::abs(target.LocalScale().x - 1));
  }
  EXPECT_EQ(Icons(parent), 0);
  EXPECT_GT(swing, 0.01f);
  EXPECT_LE(swing, 0.15f + 1e-4f) << "punches piled up";
  EXPECT_FLOAT_EQ(target.LocalScale().x, 1);
  EXPECT_TRUE(prizes->reactDic.empty());
  // Nothing to fly ends at once.
  bool done = false;
  prizes->Run([](engine::Routine flight, bool& flag) -> engine::Routine {
    co_await flight;
    flag = true;
  }(prizes->PlayNodeFlyEffect(0, -1, prizes->starTemplate, &parent, nullptr, &target, &target), done));
  EXPECT_TRUE(done);
}

TEST(FeedbackTest, ATipRisesInTheLanguageAndGoes) {
  TempFolder folder;
  UiApp app({.dataDir = folder.Path(), .deviceLanguage = "de_DE"});
  ASSERT_TRUE(UITipMgr::Ins());
  UITipMgr::Ins()->ShowTip("tx0074");
  app.Frames(1);
  auto texts = app.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Bitte gib einen Namen ein."), texts.end());
  engine::Node* tip = app.Find("tip");
  ASSERT_TRUE(tip);
  const float start = tip->LocalPosition().y;
  app.Seconds(0.5f);
  EXPECT_GT(tip->LocalPosition().y, start);
  app.Seconds(0.6f);
  EXPECT_EQ(app.Find("tip"), nullptr);
}

}  // namespace
}  // namespace larder::testing
