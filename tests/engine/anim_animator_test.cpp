/*
 * Drives the animator through a real World, one tick at a time, and checks what reaches the node:
 * poses, events, state changes and clips read from JSON. The AnimatorTest fixture builds a dialog
 * node with a panel child that carries a Fill, so tracks can write floats and tints as well as
 * transforms. A test hands its states to Make, which adds the Animator and sends event names to
 * log, then moves time with Frames and reads the node back. Since log and node are shared within a
 * test, loops that call Make again must clear or rebuild them between rounds.
 */
#include <gtest/gtest.h>

#include "engine/anim/alpha_group.h"
#include "engine/anim/animatable.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip_library.h"
#include "engine/anim/clip_player.h"
#include "engine/log.h"
#include "engine/world.h"

using namespace engine;

namespace {

// A drawn thing with a tint and a fill, as an image component would expose them.
class Fill : public Component, public Animatable {
 public:
  glm::vec4 tint{1};
  float amount = 0.5f;
  // The empty optional marks a name this component does not have, so a caller can tell that from a
  // real value of 0.
  std::optional<float> AnimatedFloat(std::string_view name) const override {
    return name == "fill" ? std::optional<float>(amount) : std::nullopt;
  }
  void SetAnimatedFloat(std::string_view name, float v) override {
    if (name == "fill") amount = v;
  }
  std::optional<glm::vec4> AnimatedTint() const override { return tint; }
  void SetAnimatedTint(const glm::vec4& t) override { tint = t; }
};

// Makes a clip with events and no tracks, so the length is given by hand. Events go in as the
// caller lists them, which lets a test pass them out of time order.
std::shared_ptr<Clip> EventClip(std::string name, float length, bool loop,
                                const std::vector<std::pair<float, std::string>>& events) {
  auto clip = std::make_shared<Clip>(std::move(name));
  clip->SetLength(length);
  clip->SetLoop(loop);
  for (auto& [t, n] : events) clip->AddEvent(t, n);
  return clip;
}

class AnimatorTest : public ::testing::Test {
 public:
  World world;
  // Ref turns false once the node is destroyed, and tests rely on that to see it go. The plain
  // pointers below do not, so child and animator must not be used after their node is destroyed.
  Ref<Node> node;
  Node* child = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    // Raises the limit on one step, so ticks as long as 1.5 s arrive whole and a single tick can
    // cross several events or loops.
    world.Time().SetMaxDelta(10);
    node = &world.SceneRoot().AddChild("dialog");
    child = &node->AddChild("panel");
    child->Add<Fill>();
  }
  // Builds the animator in one batch, as a template would, so the default state is entered on enable.
  Animator& Make(const std::function<void(Animator&)>& states) {
    world.Batch([&] {
      animator = &node->Add<Animator>();
      states(*animator);
      // The log belongs to the fixture and gathers over repeated Make calls, so a test that loops
      // clears it itself.
      animator->OnAnyEvent([this](const ClipEvent& e) { log.push_back(e.name); });
    });
    return *animator;
  }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) world.Tick(dt);
  }
};

TEST_F(AnimatorTest, SamplesTracksAtKeysAndBetween) {
  auto clip = std::make_shared<Clip>("pose");
  clip->AddTrack("", ClipChannel::PositionX).Add(0, 0).Add(1, 10, Ease::InQuad).Add(2, 10);
  // With flat tangents the blend is 3u^2 - 2u^3. At 0.5 s of 2, u is 0.25, which gives 0.15625 and
  // so a scale of 1.15625.
  clip->AddTrack("", ClipChannel::Scale).AddHermite(0, 1, 0, 0).AddHermite(2, 2, 0, 0);
  clip->AddTrack("", ClipChannel::EulerZ).Add(0, 0).Add(2, 360);
  clip->AddTrack("panel", ClipChannel::Alpha).Add(0, 0).Add(2, 1);
  clip->AddTrack("panel", ClipChannel::TintG).Add(0, 1).Add(2, 0);
  clip->AddTrack("panel", ClipChannel::Float, "fill").Add(0, 0).Add(2, 1);
  // A step key holds its value until the next one, so the panel is still active at 1.5 s and
  // inactive by 2 s.
  clip->AddTrack("panel", ClipChannel::Active).AddStep(0, 1).AddStep(1.75f, 0);
  Make([&](Animator& a) { a.AddState("pose", clip); });
  auto* fill = child->Get<Fill>();
  struct Sample {
    double at;
    float x, scale, euler, alpha;
    bool active;
  };
  const std::vector<Sample> samples{
      {0.5, 5, 1.15625f, 90, 0.25f, true},    // between keys: linear x, Hermite smoothstep scale
      {1.0, 10, 1.5f, 180, 0.5f, true},       // at a key
      {1.5, 10, 1.84375f, -90, 0.75f, true},  // InQuad segment starts flat; 270 degrees reads back as -90
      {2.0, 10, 2, 0, 1, false},
  };
  double now = 0;
  for (const auto& s : samples) {
    // Sample times are absolute while Tick takes a step, so just the difference is played, 0.5 s
    // for each sample.
    Frames(1, s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(node->LocalPosition().x, s.at <= 1 ? s.x : 10, 1e-4f);
    EXPECT_NEAR(node->LocalScale().y, s.scale, 1e-4f);
    // The same rotation may read back a full turn apart. The remainder folds the difference into
    // -180 to 180, so 270 against -90 differs by 360 and counts as 0.
    EXPECT_NEAR(std::remainder(node->LocalEuler().z - s.euler, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(child->Get<AlphaGroup>()->Alpha(), s.alpha, 1e-5f);
    // Alpha and fill both run from 0 to 1 over the same two seconds and green runs the other way,
    // so one column serves three checks.
    EXPECT_NEAR(fill->amount, s.alpha, 1e-5f);
    EXPECT_NEAR(fill->tint.g, 1 - s.alpha, 1e-5f);
    // Only green has a track, so writing the tint must carry red over unchanged.
    EXPECT_FLOAT_EQ(fill->tint.r, 1);
    EXPECT_EQ(child->ActiveSelf(), s.active);
  }
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1);
  // Finished: the last pose is written once, so others may move the node afterwards.
  node->SetLocalPosition({-3, 0, 0});
  Frames(1, 0.1);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, -3);
}

TEST_F(AnimatorTest, InQuadSegmentValues) {
  // The key at 1 opens an InQuad segment to 2: a quarter of the way at the middle.
  auto clip = std::make_shared<Clip>("q");
  clip->AddTrack("", ClipChannel::PositionY).Add(0, 0).Add(1, 0, Ease::InQuad).Add(2, 8);
  Make([&](Animator& a) { a.AddState("q", clip); });
  Frames(1, 1.5);
  // Halfway through the segment 0.5 squared is 0.25, and a quarter of the way from 0 to 8 is 2.
  EXPECT_FLOAT_EQ(node->LocalPosition().y, 2);
}

TEST_F(AnimatorTest, EventsFireOncePerPassInOrderWhateverTheStep) {
  // Listed out of order on purpose: the log must follow event times, not the order of adding. The
  // events at 0 and at the full length also check both edges of the clip.
  auto once = EventClip("once", 0.5f, false, {{0.5f, "end"}, {0, "start"}, {0.25f, "mid"}});
  auto loop = EventClip("loop", 0.5f, true, {{0, "start"}, {0.1f, "early"}, {0.5f, "end"}});
  for (const double step : {1.0 / 60, 0.3, 1.0}) {
    SCOPED_TRACE(step);
    log.clear();
    node->SetActive(true);
    Make([&](Animator& a) {
      a.AddState("once", once);
      a.AddState("loop", loop);
    });
    // Rounded up so that at least 2 s are played: 120, 7 and 2 ticks. That runs far past the 0.5 s
    // clip, so an event that repeated after the end would show in the log.
    Frames(static_cast<int>(std::ceil(2 / step)), step);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "mid", "end"}));

    log.clear();
    animator->Play("loop");
    Frames(static_cast<int>(std::round(2 / step)), step);  // an exact 2.0 s only for 0.3 s steps is 2.1
    const double now = step == 0.3 ? 2.1 : 2.0;
    std::map<std::string, int> counts;
    for (auto& e : log) ++counts[e];
    // Start fires on entry and again at each wrap, so 2.0 s over a 0.5 s clip gives 1 + 4. End has
    // no such extra firing and gives 4.
    EXPECT_EQ(counts["start"], 1 + static_cast<int>(now / 0.5 + 1e-9));
    EXPECT_EQ(counts["end"], static_cast<int>(now / 0.5 + 1e-9));
    // Counts passes from the first firing at 0.1 s: 2.0 s gives 3.8, cut to 3, plus 1, so 4, while
    // 2.1 s gives 5. The small term keeps a quotient just under a whole number from losing one.
    EXPECT_EQ(counts["early"], static_cast<int>((now - 0.1) / 0.5 + 1e-9) + 1);
    // In time order: at each wrap the end of one pass comes before the start of the next.
    std::vector<std::string> firstPass(log.begin(), log.begin() + std::min<std::ptrdiff_t>(5, std::ssize(log)));
    EXPECT_EQ(firstPass, (std::vector<std::string>{"start", "early", "end", "start", "early"}));
    // The next round adds its own Animator to the same node. Left in place, this one would go on
    // playing and write to the same log.
    world.Destroy(*animator);
    Frames(1, 0.01);
  }
}

TEST_F(AnimatorTest, IntEventsAndNamedHandlers) {
  auto clip = EventClip("fx", 0.3f, false, {});
  auto& mutableClip = *clip;
  mutableClip.AddEvent(0.1f, "SetMultiple", 3);
  mutableClip.AddEvent(0.2f, "Ping");
  int multiple = 0, pings = 0, asPlain = 0;
  Make([&](Animator& a) {
    a.AddState("fx", clip);
    a.On("SetMultiple", [&](int m) { multiple = m; });
    // A handler without a parameter may share the name with one that takes the int, and both must
    // run for the one event.
    a.On("SetMultiple", [&] { ++asPlain; });
    a.On("Ping", [&] { ++pings; });
  });
  Frames(1, 1);
  EXPECT_EQ(multiple, 3);
  EXPECT_EQ(asPlain, 1);
  EXPECT_EQ(pings, 1);
}

// A handler may take away the animator, its node or its state in the middle of a step that still
// has events to deliver. Those left over, even "After" at the same 0.2 s, must then be dropped.
TEST_F(AnimatorTest, HandlersMayDestroyDeactivateOrSwitchState) {
  auto clip = EventClip("close", 0.5f, false, {{0.2f, "Destroy"}, {0.2f, "After"}, {0.4f, "Later"}});
  auto idle = EventClip("idle", 1, true, {{0, "IdleStart"}});
  struct Case {
    std::string name;
    std::function<void(AnimatorTest&)> onDestroyEvent;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"destroy", [](AnimatorTest& t) { t.world.Destroy(*t.node); }, {"handler"}},
      {"deactivate", [](AnimatorTest& t) { t.node->SetActive(false); }, {"handler"}},
      {"disable", [](AnimatorTest& t) { t.animator->SetEnabled(false); }, {"handler"}},
      {"switch", [](AnimatorTest& t) { t.animator->Play("idle"); }, {"handler", "IdleStart"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // The destroy case leaves node empty, so the next case needs a new one. It has no panel, which
    // is enough here as these clips have no tracks.
    if (!node) node = &world.SceneRoot().AddChild("dialog");
    // The deactivate case leaves the node inactive, and the default state is entered only on an
    // active one.
    node->SetActive(true);
    Make([&](Animator& a) {
      a.AddState("close", clip);
      a.AddState("idle", idle);
      // The reference c points into cases, which outlives the animators made in this loop.
      a.On("Destroy", [this, &c] {
        log.push_back("handler");
        c.onDestroyEvent(*this);
      });
    });
    Frames(1, 1);  // one step over every event; the handler comes before the sink, which then sees nothing
    Frames(1, 0.1);
    EXPECT_EQ(log, c.expected);
    // The node is tested first because after the destroy case animator still holds its old address
    // and must not be used.
    if (node && animator && c.name != "switch") world.Destroy(*animator);
    // The last case removes the whole node instead, which is what the check after the loop
    // expects.
    if (c.name == "switch") world.Destroy(*node);
    Frames(1, 0.1);
  }
  EXPECT_FALSE(node);
}

// Disabling the component and deactivating the node differ: the first keeps the playing position,
// the second makes the default state begin again from 0.
TEST_F(AnimatorTest, DisabledOrInactiveAnimatorFreezesPoseAndEvents) {
  auto clip = std::make_shared<Clip>("move");
  clip->AddTrack("", ClipChannel::PositionX).Add(0, 0).Add(1, 1);
  clip->AddEvent(0.5f, "half");
  Make([&](Animator& a) { a.AddState("move", clip); });
  Frames(1, 0.25);
  animator->SetEnabled(false);
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0.25f);
  EXPECT_TRUE(log.empty());
  // Switched on again: it goes on from where it stood.
  animator->SetEnabled(true);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0.25f);
  // Goes from 0.25 to 0.375 s, still short of the event at 0.5 s, so the log must stay empty
  // through the deactivation too.
  Frames(1, 0.125);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0.375f);
  node->SetActive(false);
  Frames(4, 0.25);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0.375f);
  EXPECT_TRUE(log.empty());
  // The node active again: the default state starts over.
  node->SetActive(true);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0);
  // Two steps of 0.25 s land exactly on the event at 0.5 s, which must count as reached, and just
  // once.
  Frames(2, 0.25);
  EXPECT_EQ(log, std::vector<std::string>{"half"});
}

TEST_F(AnimatorTest, TriggersDriveTransitions) {
  auto idle = EventClip("idle", 1, true, {});
  auto open = EventClip("open", 0.5f, false, {});
  auto close = EventClip("close", 0.5f, false, {});
  Make([&](Animator& a) {
    a.AddState("idle", idle);
    a.AddState("open", open);
    a.AddState("close", close);
    // With an empty source the transition needs no particular state named; here it is taken from
    // idle.
    EXPECT_TRUE(a.AddTransition({.from = "", .to = "open", .trigger = "show"}));
    EXPECT_TRUE(a.AddTransition({.from = "open", .to = "idle", .atEnd = true}));
    EXPECT_TRUE(a.AddTransition({.from = "idle", .to = "close", .trigger = "hide"}));
    // AddTransition refuses a target that is not a state, and in the next line a transition with
    // neither a trigger nor atEnd.
    EXPECT_FALSE(a.AddTransition({.from = "idle", .to = "nowhere", .trigger = "x"}));
    EXPECT_FALSE(a.AddTransition({.from = "idle", .to = "open"}));
  });
  EXPECT_EQ(animator->CurrentState(), "idle");
  // The reset must withdraw the trigger before the next tick, or idle could leave for close
  // instead of open.
  animator->SetTrigger("hide");
  animator->ResetTrigger("hide");
  animator->SetTrigger("show");
  Frames(1, 0.1);
  EXPECT_EQ(animator->CurrentState(), "open");
  EXPECT_FALSE(animator->IsTriggerSet("show"));
  // The tick that took the trigger already counts for open: 0.1 s and four more of 0.1 s reach its
  // length of 0.5 s.
  Frames(4, 0.1);
  EXPECT_EQ(animator->CurrentState(), "idle");  // at its end
  animator->SetTrigger("hide");
  Frames(1, 0.1);
  EXPECT_EQ(animator->CurrentState(), "close");
  // A trigger nothing takes stays set.
  animator->SetTrigger("hide");
  Frames(2, 0.1);
  EXPECT_TRUE(animator->IsTriggerSet("hide"));
}

TEST_F(AnimatorTest, RebindRestoresTheDefaultPoseAndState) {
  // Set before the animator exists, so that the pose to restore is not the identity and a Rebind
  // that merely zeroed the node would fail.
  node->SetLocalPosition({1, 2, 3});
  node->SetLocalEuler({0, 30, 0});
  auto idle = EventClip("idle", 1, true, {});
  auto move = std::make_shared<Clip>("move");
  move->AddTrack("", ClipChannel::PositionX).Add(0, 0).Add(1, 5);
  move->AddTrack("", ClipChannel::EulerZ).Add(0, 0).Add(1, 90);
  move->AddTrack("panel", ClipChannel::Active).AddStep(0, 0);
  move->AddTrack("panel", ClipChannel::Scale).Add(0, 3);
  move->AddTrack("missing/child", ClipChannel::Alpha).Add(0, 0);  // logged and skipped
  Make([&](Animator& a) {
    a.AddState("idle", idle);
    a.AddState("move", move);
  });
  animator->Play("move");
  animator->SetTrigger("t");
  Frames(2, 0.5);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 5);
  EXPECT_FALSE(child->ActiveSelf());
  // Takes effect at once, with no tick before the checks. It covers channels on the child as well
  // as the node, and clears the trigger too.
  animator->Rebind();
  EXPECT_EQ(node->LocalPosition(), glm::vec3(1, 2, 3));
  EXPECT_NEAR(node->LocalEuler().y, 30, 1e-3f);
  EXPECT_NEAR(node->LocalEuler().z, 0, 1e-3f);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_EQ(child->LocalScale(), glm::vec3(1));
  EXPECT_EQ(animator->CurrentState(), "idle");
  EXPECT_FALSE(animator->IsTriggerSet("t"));
}

TEST_F(AnimatorTest, PlayByNameOrPartAndWhileInactive) {
  auto a = EventClip("dialog_center_in", 0.25f, false, {});
  auto b = EventClip("dialog_center_out", 0.25f, false, {{0, "outStart"}});
  Make([&](Animator& an) {
    an.AddState("dialog_center_in", a);
    an.AddState("dialog_center_out", b);
  });
  // Play wants the whole state name, so a mere prefix is refused. PlayLike accepts a part of it.
  EXPECT_FALSE(animator->Play("dialog"));
  EXPECT_TRUE(animator->PlayLike("_out"));
  EXPECT_EQ(animator->CurrentState(), "dialog_center_out");
  node->SetActive(false);
  // Accepted although the node is inactive: the request is kept until activation, where it takes
  // the place of the default state.
  EXPECT_TRUE(animator->Play("dialog_center_in"));
  node->SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "dialog_center_in");  // kept for the enable, not the default
  log.clear();
  Frames(1, 0.1);
  EXPECT_TRUE(log.empty());  // the out state's start was left before its first update
}

TEST_F(AnimatorTest, UnscaledTimeAndSpeed) {
  auto clip = std::make_shared<Clip>("m");
  clip->AddTrack("", ClipChannel::PositionX).Add(0, 0).Add(4, 4);
  Make([&](Animator& an) { an.AddState("m", clip, 2); });
  world.Time().SetTimeScale(0);
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0);
  animator->SetUnscaledTime(true);
  animator->SetSpeed(0.5f);
  // The state's speed of 2 times the animator's 0.5 is 1, so 0.5 s of unscaled time moves x by 0.5
  // even while the time scale is 0.
  Frames(1, 0.5);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(animator->CurrentDuration(), 4);
}

TEST_F(AnimatorTest, ClipFilesLoadAndFaultsNameTheRow) {
  ClipLibrary library;
  ASSERT_TRUE(library.LoadFolder(LARDER_ASSETS_DIR "/clips"));
  auto in = library.Find("dialog_center_in");
  // The assertion ends the test here if the clip is absent, before the pointer is used.
  ASSERT_TRUE(in);
  EXPECT_FLOAT_EQ(in->Length(), 0.25f);
  EXPECT_FLOAT_EQ(in->Tracks()[0].curve.Evaluate(0), 0.6f);
  EXPECT_FLOAT_EQ(in->Tracks()[0].curve.Evaluate(0.15f), 1.05f);
  EXPECT_FLOAT_EQ(in->Tracks()[0].curve.Evaluate(0.25f), 1);
  ASSERT_EQ(in->Events().size(), 1u);
  EXPECT_EQ(in->Events()[0].name, "OnShowFinish");
  auto out = library.Find("dialog_center_out");
  ASSERT_TRUE(out);
  EXPECT_LT(out->Length(), 0.5f);
  EXPECT_EQ(out->Events().back().name, "Destroy");
  EXPECT_FLOAT_EQ(out->Events().back().time, out->Length());

  ASSERT_TRUE(library.LoadText(R"({"clips": [
    {"name": "v", "loop": true, "tracks": [{"path": "a/b", "channel": "position", "keys": [
      [0, [1, 2, 3], "step"],
      [1, [4, 5, 6], [0, 0, 0], [1, 1, 1]]]},
      {"channel": "float:fill", "keys": [[0, 1]]}],
     "events": [[0.5, "SetMultiple", 2]]}]})",
                               "vector.json"));
  auto v = library.Find("v");
  ASSERT_TRUE(v);
  // The one position track becomes three, for x, y and z in that order and with the same path, and
  // the float track makes four.
  ASSERT_EQ(v->Tracks().size(), 4u);
  EXPECT_EQ(v->Tracks()[2].channel, ClipChannel::PositionZ);
  EXPECT_EQ(v->Tracks()[2].path, "a/b");
  // The y track holds the 2 of its step key up to the key at 1 s; a linear blend to 5 would give
  // 3.5 here.
  EXPECT_FLOAT_EQ(v->Tracks()[1].curve.Evaluate(0.5f), 2);
  // A key with two more arrays after its value is read as a Hermite key.
  EXPECT_EQ(v->Tracks()[1].curve.Keys()[1].shape, KeyShape::Hermite);
  EXPECT_EQ(v->Tracks()[3].property, "fill");
  EXPECT_EQ(v->Events()[0].intArg, 2);
  EXPECT_TRUE(v->Loop());

  struct Bad {
    std::string text;
    std::string message;
  };
  // Tracks and keys are counted from 1 in the messages: in the first text the second key repeats
  // time 0, so key 2 is named. The misspelled field is deliberate, since unknown fields must be
  // refused, and the taken name comes from the folder loaded above.
  const std::vector<Bad> bad{
      {R"({"clips": [{"name": "x", "tracks": [{"channel": "scale", "keys": [[0, 1], [0, 2]]}]}]})",
       "bad.json: clip 'x', track 1, key 2: times must be positive and rise"},
      {R"({"clips": [{"name": "x", "tracks": [{"channel": "wobble", "keys": [[0, 1]]}]}]})",
       "bad.json: clip 'x', track 1: unknown channel 'wobble'"},
      {R"({"clips": [{"name": "x", "tracks": [{"channel": "alpha", "keys": [[0, 1, "OutWobble"]]}]}]})",
       "bad.json: clip 'x', track 1, key 1: unknown ease 'OutWobble'"},
      {R"({"clips": [{"name": "x", "tracks": [{"channel": "position", "keys": [[0, [1, 2]]]}]}]})",
       "bad.json: clip 'x', track 1, key 1: the value is an array of 3 numbers"},
      {R"({"clips": [{"name": "x", "length": 0.2, "events": [[0.3, "Late"]]}]})",
       "bad.json: clip 'x': event 'Late' lies past the length"},
      {R"({"clips": [{"name": "x", "lenght": 1}]})", "bad.json: clip 'x': unknown field 'lenght'"},
      {R"({"clips": [{"name": "y"}, {"name": "dialog_center_in"}]})",
       "bad.json: clip 'dialog_center_in': the name is taken"},
      {R"({"clips": [)", "bad.json: not valid JSON"},
  };
  const size_t before = library.Size();
  for (const auto& b : bad) {
    // Cleared for each text, so the last error must come from this load and not from the one
    // before.
    Log::ClearErrors();
    EXPECT_FALSE(library.LoadText(b.text, "bad.json"));
    ASSERT_FALSE(Log::Errors().empty());
    // Searches for the message within the entry, so other text around it in the log does not
    // matter.
    EXPECT_NE(Log::Errors().back().find(b.message), std::string::npos) << Log::Errors().back();
  }
  EXPECT_EQ(library.Size(), before);  // nothing of a faulty file is added, not even its good clips
  EXPECT_FALSE(library.Find("y"));
}

TEST_F(AnimatorTest, LoadedDialogClipsPlayTheirPopAndEvents) {
  ClipLibrary library;
  ASSERT_TRUE(library.LoadFile(LARDER_ASSETS_DIR "/clips/dialog.json"));
  bool shown = false;
  Make([&](Animator& a) {
    a.AddState("in", library.Find("dialog_center_in"));
    a.AddState("out", library.Find("dialog_center_out"));
    a.On("OnShowFinish", [&] { shown = true; });
    a.On("Destroy", [&] { world.Destroy(*node); });
  });
  EXPECT_FLOAT_EQ(child->LocalScale().x, 0.6f);  // the first pose at once, on the dialog's panel
  EXPECT_FLOAT_EQ(child->Get<AlphaGroup>()->Alpha(), 0);
  float peak = 0;
  // Fourteen frames make about 0.233 s, short of the event at 0.25 s; the fifteenth reaches it.
  for (int i = 0; i < 14; ++i) {
    Frames(1, 1.0 / 60);
    peak = std::max(peak, child->LocalScale().x);
  }
  EXPECT_FALSE(shown);
  Frames(1, 1.0 / 60);
  EXPECT_TRUE(shown);
  EXPECT_FLOAT_EQ(child->LocalScale().x, 1);
  // The curve peaks at 1.05 at 0.15 s. The bound is a little lower because frames need not land
  // exactly on the key.
  EXPECT_GT(peak, 1.04f);
  animator->Play("out");
  // Half a second is longer than the out clip, whose last event, Destroy, sits at its very end and
  // removes the node through the handler above.
  Frames(30, 1.0 / 60);
  EXPECT_FALSE(node);
}

TEST_F(AnimatorTest, ClipPlayerCallsBackUnlessTheNodeGoesAway) {
  auto clip = EventClip("pop", 0.5f, false, {});
  ClipPlayer* player = nullptr;
  Make([&](Animator& a) {
    a.AddState("idle", EventClip("idle", 1, true, {}));
    a.AddState("pop", clip, 2);
    player = &node->Add<ClipPlayer>();
  });
  int calls = 0;
  EXPECT_TRUE(player->Play("pop", [&] { ++calls; }));  // one pass at speed 2: 0.25 s
  EXPECT_EQ(animator->CurrentState(), "pop");
  // At 0.2 s the 0.25 s pass is not over; the third tick brings it to 0.3 s.
  Frames(2, 0.1);
  EXPECT_EQ(calls, 0);
  Frames(1, 0.1);
  EXPECT_EQ(calls, 1);

  // An unknown state returns false, yet the callback still runs once the given 0.2 s are over, so
  // a caller waiting on it is not left hanging.
  EXPECT_FALSE(player->Play("nope", 0.2f, [&] { ++calls; }));  // logged, but the flow goes on
  Frames(3, 0.1);
  EXPECT_EQ(calls, 2);

  player->Play("pop", 0.2f, [&] { ++calls; });
  node->SetActive(false);
  node->SetActive(true);
  Frames(5, 0.1);
  EXPECT_EQ(calls, 2);  // dropped: deactivated before it fired
  node->SetActive(false);
  // Unlike an unknown name, an inactive node drops the callback for good: activating the node
  // afterwards does not bring it back.
  EXPECT_FALSE(player->Play("pop", 0.1f, [&] { ++calls; }));
  node->SetActive(true);
  Frames(5, 0.1);
  EXPECT_EQ(calls, 2);
}

}  // namespace
