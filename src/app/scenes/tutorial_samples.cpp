/*
 * Wires up two small scenes in code, a branching picture story and a home tutorial. The story is a
 * chain of page components linked by pointers, with buttons choosing between two endings. The
 * tutorial is a manager with groups of clips; its start event goes to the guide UI, while ordinary
 * buttons report presses back to the manager. Much of the wiring goes by matching strings, such as
 * step ids, text keys and button keys, so a renamed one must be changed wherever it is used.
 */
#include "app/scenes/tutorial_samples.h"

#include "engine/anim/node_tweens.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/shape.h"
#include "mainscene/home/plot_story.h"
#include "mainscene/tutorial/guide_manager.h"
#include "mainscene/tutorial/guide_ui.h"
#include "ui/kit/kit.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

// Both samples start from this base, a sound node beside an empty canvas; the caller fills the
// canvas that is returned.
Node& SampleCanvas(Node& root) {
  Node& sound = root.AddChild("Sound");
  sound.Add<SoundTools>();
  sound.Add<SoundMgr>();
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<engine::Canvas>();
  return canvas;
}

// One full-screen page of the story: a room, a figure, a picture and a line.
StoryConfig& StoryPage(Node& parent, const std::string& name, const std::string& look, const std::string& figure,
                       const std::string& picture, const std::string& line) {
  Node& page = parent.AddUiChild(name);
  page.Stretch();
  auto& config = page.Add<StoryConfig>();
  // The look's name is turned into a room look by the kit, so `look` must be one that RoomLookOf
  // knows.
  kit::Room(page, 0.4f, kit::RoomLookOf(look));
  Node& who = kit::Icon(page, figure, 360);
  who.SetAnchoredPosition({-180, -80});
  Node& what = kit::Icon(page, picture, 300);
  what.SetAnchoredPosition({200, -60});
  Node& box = kit::Panel(page, "line", {900, 220});
  box.SetAnchors({0.5f, 1}, {0.5f, 1});
  box.SetAnchoredPosition({0, -300});
  // The text wraps in a box of 840 by 190, inside the 900 by 220 panel, which leaves a margin of
  // 30 at each side and 15 above and below.
  kit::Text(box, line, {.size = 50, .color = kit::kInk, .wrap = true, .box = {840, 190}});
  return config;
}

}  // namespace

// The story runs page_1, page_2, page_3, then page_bread or page_tea. Neither ending gets a next
// page, so the chain stops there.
void BuildStorySample(Node& root) {
  Node& canvas = SampleCanvas(root);
  Node& stage = canvas.AddUiChild("story");
  stage.Stretch();
  auto& story = stage.Add<PlotStory>();
  StoryConfig& first = StoryPage(stage, "page_1", "kitchen", "cook", "broom", "The old larder stood empty and dusty.");
  StoryConfig& second = StoryPage(stage, "page_2", "bakery", "cook", "baguette", "So the baker rolled up her sleeves.");
  StoryConfig& choice = StoryPage(stage, "page_3", "tearoom", "cook", "hot_beverage", "Bake bread or brew tea first?");
  StoryConfig& bread = StoryPage(stage, "page_bread", "bakery", "cook", "bread", "Warm bread for the whole street!");
  StoryConfig& tea = StoryPage(stage, "page_tea", "tearoom", "cook", "teapot", "Tea for every neighbour who came by.");
  second.transitionType = StoryConfig::StoryTransitionType::White;
  choice.transitionType = StoryConfig::StoryTransitionType::Right;
  // The choice page is the one set to Manual and it has no nextConfig: the way on is through its
  // two buttons.
  choice.autoType = StoryConfig::StoryAutoType::Manual;
  bread.transitionType = StoryConfig::StoryTransitionType::Up;
  tea.transitionType = StoryConfig::StoryTransitionType::Black;
  first.nextConfig = &second;
  second.nextConfig = &choice;
  // Slot 1 is bread and slot 2 is tea, matching OnManualClick1 and OnManualClick2 on the buttons
  // below. Swapping one side alone would put the wrong label on a page.
  choice.manualConfig1 = &bread;
  choice.manualConfig2 = &tea;
  // The row is a child of the choice page itself, so the buttons belong to that page and not to
  // the whole stage.
  Node& options = kit::Row(choice.Host(), 40);
  options.SetAnchors({0.5f, 0}, {0.5f, 0});
  options.SetAnchoredPosition({0, 320});
  kit::Button(options, "bread",
              {.label = "Bread",
               .tone = kit::Tone::Orange,
               .size = {380, 150},
               .onClick = kit::Bind(choice, &StoryConfig::OnManualClick1)});
  kit::Button(options, "tea",
              {.label = "Tea",
               .tone = kit::Tone::Blue,
               .size = {380, 150},
               .onClick = kit::Bind(choice, &StoryConfig::OnManualClick2)});
  story.firststory = &first;
  // Called once the five pages stand under the stage and are linked; keep new pages above this
  // call.
  story.Collects();

  Node& curtain = stage.AddUiChild("curtain");
  curtain.Stretch();
  // The curtain covers the whole stage, so it is kept out of raycasts; otherwise it could take the
  // touches meant for the choice buttons.
  curtain.Add<engine::Shape>(engine::ShapeStyle::Flat({1, 1, 1, 1})).raycastTarget = false;
  curtain.SetActive(false);
  story.curtain = &curtain;
  // The closing wipe: a wooden band sweeps over the screen and away.
  Node& wipe = stage.AddUiChild("wipe");
  wipe.Stretch();
  wipe.Add<engine::Shape>(engine::ShapeStyle::Gradient(kit::kWoodLight, kit::kWoodDark)).raycastTarget = false;
  wipe.SetActive(false);
  // The callback is stored in the story, so it holds a ref and returns early if the wipe node is
  // gone.
  engine::Ref<Node> wipeRef(&wipe);
  story.playTransition = [wipeRef](float seconds, float delay) {
    Node* w = wipeRef.Get();
    if (!w) return;
    w->SetActive(true);
    // Every play starts again from the left, because the previous one left the band at x = 1200
    // and still active.
    w->SetAnchoredPosition({-1200, 0});
    engine::TweenAnchored(*w, {0, 0}, seconds * 0.5f).SetDelay(delay).SetEase(engine::Ease::OutQuad);
    // The second half waits for the first. With seconds = 1 and delay = 0.2, the band reaches the
    // centre at 0.7 and leaves from 0.7 to 1.2, so the whole wipe ends at delay + seconds.
    engine::TweenAnchored(*w, {1200, 0}, seconds * 0.5f).SetDelay(delay + seconds * 0.5f).SetEase(engine::Ease::InQuad);
  };

  Node& start = canvas.AddUiChild("controls");
  start.Place({0.5f, 0}, {0, 120}, {420, 150});
  // The story does not start by itself here; this button calls StartShowStory.
  kit::Button(start, "start",
              {.label = "Start story", .size = {420, 150}, .onClick = kit::Bind(story, &PlotStory::StartShowStory)});
}

void BuildGuideSample(Node& root) {
  Node& canvas = SampleCanvas(root);
  kit::Room(canvas, 0.35f);
  Node& logic = root.AddChild("Guides");
  auto& mgr = logic.Add<GuideManager>();
  auto& ui = logic.Add<GuideUIMgr>();

  Node& buttons = kit::Column(canvas, 40);
  buttons.SetAnchoredPosition({0, 200});
  UIButton& open = kit::Button(buttons, "open", {.label = "Open the pantry", .size = {560, 160}});
  UIButton& icon =
      kit::Button(buttons, "show_icon", {.label = "Show the bonus", .tone = kit::Tone::Purple, .size = {560, 160}});
  engine::Ref<GuideManager> mgrRef(&mgr);
  // The key "open" must equal the uiKey of step intro_2 further down, which is how the press is
  // matched to the step that waits for it.
  open.OnClickEvent.AddListener([mgrRef] {
    if (mgrRef) mgrRef->DoMouseClick("open");
  });
  // Tells the manager that the minigame icon is showing, although no icon is made in this scene.
  icon.OnClickEvent.AddListener([mgrRef] {
    if (mgrRef) mgrRef->OnShowMinigameIcon();
  });

  Node& begin = canvas.AddUiChild("controls");
  begin.Place({0.5f, 0}, {0, 120}, {480, 150});
  kit::Button(begin, "begin",
              {.label = "Begin tutorial",
               .tone = kit::Tone::Blue,
               .size = {480, 150},
               .onClick = kit::Bind(mgr, &GuideManager::DoNextGuide)});

  // The check dims the screen around the button of the running step.
  Node& overlay = canvas.AddUiChild("guide");
  overlay.Stretch();
  auto& check = overlay.Add<GuideCheck>();
  check.guideMask = &AddHoleMask<GuideMask>(overlay, "mask");
  // The marker is a stretched child of the button, so its rectangle is the button's own and
  // follows it if the layout moves.
  Node& configNode = open.Host().AddUiChild("guide_at");
  configNode.Stretch();
  auto& config = configNode.Add<GuidePosConfig>();
  // Ties this position to the step with the same guideID, the one that asks for a press on the
  // button.
  config.guideid = "intro_2";
  check.posConfigList.emplace_back(&config);

  Node& box = kit::Panel(overlay, "guide_dialog", {900, 260});
  box.SetAnchors({0.5f, 0}, {0.5f, 0});
  box.SetAnchoredPosition({0, 420});
  auto& dialog = box.Add<GuideDialog>();
  dialog.guideText = &kit::Text(box, "", {.size = 46, .color = kit::kInk, .wrap = true, .box = {840, 220}});
  // Texts are looked up by the keys that the text adapters carry below: "intro_1" and "bonus_1". A
  // step that speaks needs an entry here.
  dialog.guideTextKeys = {{"intro_1", "Welcome! This is how a tutorial talks to you. Tap to go on."},
                          {"bonus_1", "A requested tutorial starts by itself once its condition holds."}};
  box.SetActive(false);
  ui.guideDialog = &dialog;
  engine::Ref<GuideUIMgr> uiRef(&ui);
  // Carries each started step's id from the manager to the guide UI; without this listener the UI
  // would not hear of it from here.
  mgr.OnGuideStartEvent.AddListener(logic, [uiRef](const std::string& id) {
    if (uiRef) uiRef->OnGuideStart(id);
  });

  // Makes a child node named after the id and puts a clip on it. The caller then adds an adapter
  // to the same node, and that adapter gives the step its behaviour.
  auto step = [](Node& group, const std::string& id) -> GuideClip& {
    Node& n = group.AddChild(id);
    auto& clip = n.Add<GuideClip>();
    clip.guideID = id;
    return clip;
  };
  Node& intro = logic.AddChild("intro");
  auto& introGroup = intro.Add<GuideGroup>();
  introGroup.guideID = "intro";
  introGroup.completeRecord = true;
  GuideClip& talk = step(intro, "intro_1");
  talk.Host().Add<GuideShowTextAdapter>().textKey = "intro_1";
  GuideClip& press = step(intro, "intro_2");
  press.Host().Add<GuideShowUIAdapter>().uiKey = "open";
  GuideClip& done = step(intro, "intro_3");
  done.Host().Add<GuideBlockUIAdapter>();
  // The order of this list sets the sequence: speak, wait for the button, then the blocking step.
  introGroup.clips = {&talk, &press, &done};

  Node& bonus = logic.AddChild("bonus");
  auto& bonusGroup = bonus.Add<GuideGroup>();
  bonusGroup.guideID = "bonus";
  // Marks the group as one started on request; its condition is the CheckMinigameUIRequest added
  // on the next line.
  bonusGroup.requestGuideGroup = true;
  bonusGroup.requests.emplace_back(&bonus.Add<CheckMinigameUIRequest>());
  GuideClip& bonusTalk = step(bonus, "bonus_1");
  bonusTalk.Host().Add<GuideShowTextAdapter>().textKey = "bonus_1";
  bonusGroup.clips = {&bonusTalk};

  // The groups are handed over last, when their clips and requests are complete.
  mgr.guideGroups = {&introGroup, &bonusGroup};
}

}  // namespace larder
