// The bridges over a recording native side: typed events are completed, vetoed or sent; the editor makes no
// native object; the Back key reaches the cheat panel only in debug mode.
#include <gtest/gtest.h>

#include "analytics/bridges/orvo_tools.h"
#include "analytics/bridges/wm_data_agent_sdk.h"
#include "analytics/events/resource_ovk.h"
#include "support/recording_natives.h"

namespace larder {
namespace {

// Builds a world whose native plugin hands out the fixture's own shared objects. The tests act
// through the bridges or through native callbacks, then read agent and the panel counters.
class BridgesTest : public ::testing::Test {
 protected:
  void Start(bool editor, bool debug) {
    world_ = std::make_unique<engine::World>();
    engine::World& world = *world_;
    tools->debug = debug;
    auto& plugin = NativePlugin::Of(world);
    plugin.inEditor = editor;
    plugin.Register(std::string(OrvoToolsNative::kClassName), [this] { return tools; });
    plugin.Register(std::string(DataAgentNative::kClassName), [this] { return agent; });
    auto& links = AnalyticsLinks::Of(world);
    // With no level number the payload is expected to carry level_id 1, while the -1 for lives
    // arrives unchanged as current_energy.
    links.levelNumber = [] { return std::optional<int>(); };
    links.lives = [] { return -1; };
    links.coins = [] { return 900; };
    links.totalStars = [] { return 12; };
    links.propGetSource = [] { return std::string("purchase"); };
    links.debugDialogShown = [this] { return panelOpen; };
    links.openDebugDialog = [this] {
      // From here debugDialogShown reports the panel as open, so a repeated key can be told from a
      // new opening.
      panelOpen = true;
      ++panelOpens;
    };
    world.Batch([&] {
      auto& node = world.SceneRoot().AddChild("Platform");
      node.Add<OrvoTools>();
      node.Add<WmDataAgentSDK>();
    });
    world.Tick(1.0 / 60);
  }

  std::unique_ptr<engine::World> world_;
  std::shared_ptr<testing::FixedTools> tools = std::make_shared<testing::FixedTools>();
  std::shared_ptr<testing::RecordingDataAgent> agent = std::make_shared<testing::RecordingDataAgent>();
  bool panelOpen = false;
  int panelOpens = 0;
};

TEST_F(BridgesTest, EventsAreCompletedCheckedAndSent) {
  Start(false, true);
  CoinGetOvk unsourced;
  unsourced.number = 5;
  // Track fills in the caller's own object, which is why current_coin can be read back from it
  // below.
  WmDataAgentSDK::Track(unsourced);
  EXPECT_TRUE(agent->calls.empty()) << "a coin gain without a source is vetoed";
  EXPECT_EQ(unsourced.current_coin, 900) << "the base fields are filled before the veto";

  PropGetOvk prop;
  prop.res_type = "tol_03";
  prop.number = 2;
  // No res_source is set here either, but propGetSource supplies "purchase", so this event is
  // sent.
  WmDataAgentSDK::Track(prop);
  ASSERT_EQ(agent->calls.size(), 1u);
  EXPECT_EQ(agent->calls[0],
            R"(prop_get {"res_type":"tol_03","res_source":"purchase","number":2,"last_amount":0,"level_id":1,)"
            R"("current_energy":-1,"current_coin":900,"current_star":12,"isdebug":1})");
}

TEST_F(BridgesTest, TheEditorMakesNoNativeObjectAndIsInDebugMode) {
  Start(true, false);
  // The native side's debug flag is off, so a true answer has to come from being in the editor.
  EXPECT_TRUE(OrvoTools::IsDebugNow());
  WmDataAgentSDK::Track(PropUseOvk{});
  EXPECT_TRUE(agent->calls.empty());
}

TEST_F(BridgesTest, TheBackKeyOpensTheCheatPanelOnlyInDebugMode) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    // Start makes a new world for each round, but the panel state belongs to the fixture and has
    // to be reset by hand.
    panelOpen = false;
    panelOpens = 0;
    Start(false, debug);
    engine::World& world = *world_;
    const std::string path = world.SceneRoot().Find("Platform")->Path();
    // Only 4 is the Back key. "back" and "3" open nothing, the first "4" opens the panel, and the
    // second finds it open, so debug mode counts 1.
    for (const char* code : {"back", "3", "4", "4"}) DeliverNativeCallback(world, path, "OnAndroidKeyDown", code);
    EXPECT_EQ(panelOpens, debug ? 1 : 0);
    panelOpen = false;
    // With the panel closed again, the zero-padded code is taken as 4 too and brings the count to
    // 2.
    DeliverNativeCallback(world, path, "OnAndroidKeyDown", "04");
    EXPECT_EQ(panelOpens, debug ? 2 : 0);
    EXPECT_FALSE(DeliverNativeCallback(world, path, "OnSomethingElse", ""));
  }
}

}  // namespace
}  // namespace larder
