/*
 * Assembles the home scene from code and describes it to an outside driver. BuildMainScene makes
 * the logic components first and hands them to the builders, which create the nodes and store
 * references to them in those components. The order matters: DecorationLogic must exist before the
 * bars register with it, and the top bar must be built before the reward flights read its star
 * icon. The last three functions read the running scene through its singletons and report its
 * state, the names worth tapping next and the place of the tutorial's hole.
 */
#include "mainscene/home_scene.h"

#include <nlohmann/json.hpp>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/tables/table_manager.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "mainscene/decoration/decoration_logic.h"
#include "mainscene/decoration/role_theme_dialog.h"
#include "mainscene/decoration/stage_parts.h"
#include "mainscene/decoration/theme_dialogs.h"
#include "mainscene/decoration/theme_stages.h"
#include "mainscene/home/home_services.h"
#include "mainscene/home/home_shell.h"
#include "mainscene/home/main_scene_effects.h"
#include "mainscene/home/main_scene_tasks.h"
#include "mainscene/home/power_dialog.h"
#include "mainscene/home/start_logics.h"
#include "mainscene/tutorial/guide_manager.h"
#include "mainscene/tutorial/theme_guide.h"
#include "mainscene/tutorial/theme_guide_ui.h"
#include "shop/newbie_pack.h"
#include "shop/no_ad_offer.h"
#include "shop/shop_dialog.h"
#include "shop/shop_page.h"
#include "ui/kit/kit.h"
#include "ui/scene_ui.h"
#include "ui/text/ui_numbers.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

// T is deduced from both arguments and must come out the same, so the method has to be declared in
// the target's own class, not inherited from a base.
template <class T>
void Bind(UIButton& button, T& target, void (T::*method)()) {
  button.OnClickEvent.AddListener(kit::Bind(target, method));
}

// Adds the notification to the node and enters it in deco's list in one step, so that a bar cannot
// have one without the other. The top bar, for example, is entered with Up and 300, the level
// panel with Down and 600.
ThemeNotification& StepsAside(Node& node, ThemeNotification::MoveDir dir, float distance, DecorationLogic& deco) {
  auto& n = node.Add<ThemeNotification>();
  n.moveDir = dir;
  n.moveDis = distance;
  deco.themeNotificationList.emplace_back(&n);
  return n;
}

void BuildTopBar(Node& screen, MainSceneGameResUI& res, DecorationLogic& deco) {
  Node& bar = screen.AddUiChild("top_bar");
  bar.Place({0.5f, 1}, {0, -80}, {1040, 110});
  StepsAside(bar, ThemeNotification::MoveDir::Up, 300, deco);
  Node& row = kit::Row(bar, 18);

  Node& livesBox = kit::Spacer(row, {290, 110});
  auto& life = livesBox.Add<UIMainSceneLifeBar>();
  // Made before the pill, whose plus button captures it. The click tests the reference, so it does
  // nothing once the life bar is gone.
  engine::Ref<UIMainSceneLifeBar> lifeRef(&life);
  Node& lives = kit::Pill(livesBox, "lives", {.icon = "heart", .text = "5", .width = 290, .onPlus = [lifeRef] {
                                                if (lifeRef) lifeRef->OnLifeAddClick();
                                              }});
  // Relies on kit::Pill naming its text node "amount"; the result of Find is used without a test,
  // here and for the coins and stars.
  life.lifeText = lives.Find("amount")->GetInChildren<UITexts>();
  // Sits in the same node as the number of lives and starts hidden; the life bar holds references
  // to both.
  Node& infinity = kit::Icon(*lives.Find("amount"), "sparkling_heart", 64);
  life.infinityNode = &infinity;
  infinity.SetActive(false);
  Node& timer = livesBox.AddUiChild("timer");
  timer.Place({0.5f, 0}, {-30, -30}, {200, 44});
  // The clock overlaps the lives pill, so it must not catch taps meant for the plus button.
  timer.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kTipFill, 22)).raycastTarget = false;
  life.timeText = &kit::Text(timer, "tx0610", {.size = 32, .color = kit::kWhite});
  res.lifeBar = &life;

  Node& coinsBox = kit::Spacer(row, {330, 110});
  auto& gold = coinsBox.Add<UIMainSceneGoldBar>();
  engine::Ref<UIMainSceneGoldBar> goldRef(&gold);
  Node& coins = kit::Pill(coinsBox, "coins", {.icon = "coin", .text = "0", .width = 330, .onPlus = [goldRef] {
                                                if (goldRef) goldRef->OnClickAddGold();
                                              }});
  gold.goldNumUI = &NumbersInPlaceOf(*coins.Find("amount")->GetInChildren<UITexts>());
  res.goldBar = &gold;

  Node& starsBox = kit::Spacer(row, {230, 110});
  auto& stars = starsBox.Add<UIMainSceneStarBar>();
  Node& starPill = kit::Pill(starsBox, "stars", {.icon = "star", .text = "0", .width = 230});
  stars.starText = &NumbersInPlaceOf(*starPill.Find("amount")->GetInChildren<UITexts>());
  res.starBar = &stars;
  // BuildMainScene later takes this icon as the landing point of the reward flights.
  deco.starSource = starPill.Find("icon");

  kit::IconButton(row, "settings", "gear", kit::Tone::Blue, 110, kit::Bind(res, &MainSceneGameResUI::OnSetButtonClick));
}

void BuildColumns(Node& screen, MainSceneLvUI& panel, DecorationLogic& deco) {
  auto& columns = screen.Add<ActivityColumns>();
  // One pass builds both sides as mirror images: the left holder is anchored at x = 0 and moved by
  // 8, the right one at x = 1 and moved by -8.
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    Node& holder = screen.AddUiChild(left ? "left_column" : "right_column");
    // Six slots a side hold every activity at once, from under the top bar and the lives clock to the floor.
    holder.Place({left ? 0.0f : 1.0f, 1}, {left ? 8.0f : -8.0f, -230},
                 {ActivityColumns::kSlot.x, ActivityColumns::kHeight});
    StepsAside(holder, left ? ThemeNotification::MoveDir::Left : ThemeNotification::MoveDir::Right, 300, deco);
    // Two nodes a side have separate jobs. The holder has the fixed place and is the part that
    // steps aside; the column inside it takes the slots. ActivityColumns therefore keeps the
    // column and the panel keeps the holder.
    Node& column = kit::Column(holder, ActivityColumns::kSpacing);
    // Anchor and pivot both lie at the top middle, so the column grows downwards as slots are
    // added and its first slot stays put.
    column.SetAnchors({0.5f, 1}, {0.5f, 1});
    column.SetPivot({0.5f, 1});
    (left ? columns.left : columns.right) = &column;
    (left ? panel.leftColumn : panel.rightColumn) = &holder;
  }
  // The starter pack heads the left column for its first days; its slot closes up once the offer is over.
  if (Node* slot = columns.AddSlot(ActivityColumns::Side::Left, "starter_slot")) {
    BuildNewbiePackIcon(*slot, ActivityColumns::kSlot.x);
  }
}

void BuildLevelPanel(Node& screen, MainSceneLvUI& panel, DecorationLogic& deco) {
  Node& holder = screen.AddUiChild("level_panel");
  holder.Place({0.5f, 0}, {0, 330}, {560, 170});
  StepsAside(holder, ThemeNotification::MoveDir::Down, 600, deco);
  UIButton& play = kit::Button(holder, "play", {.label = "Level 1", .size = {560, 170}, .pop = false});
  Bind(play, panel, &MainSceneLvUI::OnStartGameButtonClick);
  // "Level 1" is a starting label; the panel keeps the text so that it can be changed.
  panel.lvidText = play.Host().GetInChildren<UITexts>();
  // The remove-ads offer stands beside the level button while it can be bought.
  Node& noAds = holder.AddUiChild("no_ads_slot");
  noAds.Place({1, 0.5f}, {195, 10}, {150, 150});
  BuildNoADSlot(noAds, kit::Bind(panel, &MainSceneLvUI::OnNoADClick), 150);
}

void BuildTabs(Node& screen, MainTabMgr& tabs, DecorationLogic& deco) {
  Node& bar = screen.AddUiChild("tab_bar");
  // The anchors span the full width and the pivot is at the bottom, so a size of {0, 200} means as
  // wide as the screen and 200 high from its lower edge.
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetSizeDelta({0, 200});
  StepsAside(bar, ThemeNotification::MoveDir::Down, 300, deco);
  bar.Add<engine::Shape>(
         engine::ShapeStyle::Gradient(kit::ColorsOf(kit::Tone::Blue).bottom, kit::ColorsOf(kit::Tone::Blue).lip))
      .raycastTarget = true;
  // The tab callback can outlive the manager, so it captures a reference and tests it.
  engine::Ref<MainTabMgr> ref(&tabs);
  Node& row = kit::Tabs(
      bar, {"shop", "home", "theme"}, {"tx0628", "tx0627", "tx0620"}, {"cart", "house", "palette"},
      [ref](int index) {
        // Indices follow the order of the names above: 0 shop, 1 home, 2 theme. The panel numbers
        // start one higher, hence the minus 1 when the selection is set back to currentPanel.
        if (!ref) return;
        if (index == 0) ref->OnShopClickNew();
        if (index == 1) ref->OnHomeClick();
        if (index == 2) ref->OnThemeClick();
        // A tap the queue refused leaves the tab where it was.
        if (ref->tabs) kit::SelectTab(*ref->tabs, static_cast<int>(ref->currentPanel) - 1);
      },
      1);
  row.Stretch(40, 0, 40, 20);
  for (auto [name, type] :
       {std::pair{"shop", MainTabType::Shop}, {"home", MainTabType::Home}, {"theme", MainTabType::Theme}}) {
    // The row's buttons are found by the names given to kit::Tabs, so the two lists must agree; a
    // name that is not found gets no MainTabItem.
    if (Node* button = row.Find(name)) button->Add<MainTabItem>().mainTabType = type;
  }
  // Assigned after the row exists, which is why the callback also tests ref->tabs.
  tabs.tabs = &row;
}

// Builds one of two smoke effects that differ in their component and middle icon, and stores it in
// the matching field of deco.
void BuildSmoke(Node& layer, DecorationLogic& deco, bool video) {
  Node& smoke = layer.AddUiChild(video ? "smoke_video" : "smoke_tool");
  smoke.Place({0.5f, 0.5f}, {0, 0}, {360, 360});
  if (video) {
    deco.smokevideoEffect = &smoke.Add<SmokeVideoEffect>();
  } else {
    deco.smoketoolEffect = &smoke.Add<SmokeToolEffect>();
  }
  for (const auto& [pos, size] : {std::pair<glm::vec2, float>{{-70, -20}, 200}, {{80, 10}, 220}, {{0, 70}, 240}}) {
    Node& puff = kit::Icon(smoke, "cloud", size);
    puff.SetAnchoredPosition(pos);
  }
  kit::Icon(smoke, video ? "glowing_star" : "sparkles", 150);
  // Hidden from the start; the components and puffs are added first, while the node is still
  // active.
  smoke.SetActive(false);
}

// Where a step shows: a hole round what `locate` finds, or, without it, the whole screen dimmed for a word.
void AddStepPlace(Node& overlay, ThemeGuideCheck& check, const std::string& name, const std::string& stepId,
                  std::function<Node*()> locate) {
  Node& at = overlay.AddUiChild(name);
  auto& config = at.Add<ThemeGuidePosConfig>();
  // Must equal the guideID of a clip made by AddLesson: lesson "G3" has the clips "G3_1" for the
  // word and "G3_2" for the hole.
  config.guideid = stepId;
  // An empty function selects the full-screen variant, so callers pass nullptr for a speech step.
  // It has to be tested before the move below empties it.
  if (locate) {
    at.Place({0.5f, 0.5f}, {0, 0}, {150, 150});
    config.locate = std::move(locate);
  } else {
    at.Stretch();
    config.coverAll = true;
  }
  check.posConfigList.emplace_back(&config);
  at.SetActive(false);
}

// One lesson, guarded by its start condition: a word from the speech box, then the hole over what to press.
template <class Trigger>
Trigger& AddLesson(Node& groups, ThemeGuideManager& mgr, const std::string& id, const std::string& textKey,
                   const std::string& uiKey, bool recordAtStart) {
  Node& node = groups.AddChild(id);
  auto& group = node.Add<ThemeGuideGroup>();
  group.guideID = id;
  auto& trigger = node.Add<Trigger>();
  // Group and trigger point at each other, so both links have to be set.
  trigger.guideGroup = &group;
  group.guideTrigger = &trigger;
  Node& talk = node.AddChild(id + "_1");
  auto& say = talk.Add<ThemeGuideClip>();
  say.guideID = id + "_1";
  // Only the speech clip takes the flag; the second clip keeps its default.
  say.record = recordAtStart;
  talk.Add<ThemeGuideShowTextAdapter>().textKey = textKey;
  Node& point = node.AddChild(id + "_2");
  auto& show = point.Add<ThemeGuideClip>();
  show.guideID = id + "_2";
  // Shown only at the second step, so that the hole never shows without the speech box first.
  point.Add<ThemeGuideShowUIAdapter>().uiKey = uiKey;
  // Speech first, then the hole: the list follows the _1 and _2 of the ids.
  group.clips = {&say, &show};
  mgr.guideGroups.emplace_back(&group);
  return trigger;
}

// The lessons of the pre-level boosters at home, for a player who stands at the level that unlocks one: the
// hammer's (which hands over three), extra time's and double stars'. Each is recorded as soon as it speaks, so a
// restart neither repeats it nor grants again.
// The booster each one teaches is its trigger's (ThemeGuideTrigger_G3, _G5, _G7).
struct BoosterLesson {
  const char* id;
  const char* textKey;
};
// BuildDecorationTutorial also picks these rows by index to pair them with their trigger types, so
// a change of order here would give a lesson the wrong trigger.
constexpr BoosterLesson kBoosterLessons[] = {{"G3", "tx2746"}, {"G5", "tx2747"}, {"G7", "tx2748"}};

// The decoration tutorial: the first hammer's lesson, then the booster lessons, each a word from the speech box
// and then a hole.
void BuildDecorationTutorial(Node& screen, Node& logicNode) {
  auto& mgr = logicNode.Add<ThemeGuideManager>();
  logicNode.Add<ThemeGuideUIMgr>();

  Node& overlay = screen.AddUiChild("guide");
  overlay.Stretch();
  auto& check = overlay.Add<ThemeGuideCheck>();
  check.guideMask = &AddHoleMask<ThemeGuideMask>(overlay, "guide_mask");

  // The button is searched for when the step asks for it, not now, because the current stage and
  // its items can change after the scene is built. Without a stage or a matching item the result
  // is null.
  AddStepPlace(overlay, check, "guide_hole_at", "G1_2", []() -> Node* {
    DecorationLogic* deco = DecorationLogic::Ins();
    ThemeLogic* stage = deco ? deco->curthemeLogic.Get() : nullptr;
    if (!stage) return nullptr;
    for (auto& sub : stage->subEleLogicList) {
      if (sub && sub->subeleid == "subele_01" && sub->subEleUpGrade) return &sub->subEleUpGrade->Host();
    }
    return nullptr;
  });
  AddStepPlace(overlay, check, "guide_talk_at", "G1_1", nullptr);
  // Captured by the booster steps in place of a plain reference, so that they yield null once the
  // screen is gone.
  engine::Ref<Node> home(&screen);
  for (const BoosterLesson& lesson : kBoosterLessons) {
    const std::string id = lesson.id;
    AddStepPlace(overlay, check, id + "_talk_at", id + "_1", nullptr);
    // "play" lies several levels below the screen, inside the home panel, hence the deep search.
    // All three booster lessons point at this one button.
    AddStepPlace(overlay, check, id + "_hole_at", id + "_2",
                 [home]() -> Node* { return home ? home->FindDeep("play") : nullptr; });
  }

  // The finger stands where it is put and bobs below the hole, pointing up at it.
  Node& finger = overlay.AddUiChild("guide_finger");
  finger.Place({0.5f, 0.5f}, {0, 0}, {150, 150});
  // The hand is a child of its own so that the bobbing does not disturb the finger node's
  // position, which the guide manager may set.
  Node& hand = kit::Icon(finger, "pointing_finger", 140);
  hand.SetAnchoredPosition({30, -110});
  // The step is relative: from y = -110 the hand rises 30 to -80 in half a second and returns,
  // without end.
  engine::TweenAnchored(hand, {0, 30}, 0.5f).SetRelative().SetLoops(-1, engine::LoopType::Yoyo);
  mgr.guideUIFinger = &finger;

  Node& box = overlay.AddUiChild("guide_dialog");
  box.Place({0.5f, 0.5f}, {0, -120}, {900, 300});
  engine::ShapeStyle boxStyle = kit::Chunky(kit::Tone::Blue, 40, 10);
  // Keeps the blue style's shape but replaces its fill and outline, so the box is cream with a
  // blue rim.
  boxStyle.top = kit::kCream;
  boxStyle.bottom = kit::kCreamDeep;
  boxStyle.outlineColor = kit::ColorsOf(kit::Tone::Blue).lip;
  boxStyle.outlineWidth = 8;
  box.Add<engine::Shape>(boxStyle);
  auto& dialog = box.Add<ThemeGuideDialog>();
  Node& face = kit::Icon(box, "cook", 200);
  face.SetAnchors({0, 1}, {0, 1});
  face.SetAnchoredPosition({110, 10});
  Node& text = box.AddUiChild("text");
  // The 220 on the left leaves room for the cook's face, 200 in size, and the 70 at the bottom for
  // the hint line.
  text.Stretch(220, 70, 40, 30);
  dialog.guideText = &kit::Text(text, "", {.size = 42, .color = kit::kInk, .wrap = true});
  Node& hint = box.AddUiChild("hint");
  hint.Place({1, 0}, {-170, 40}, {300, 50});
  kit::Text(hint, "tx0622", {.size = 32, .color = kit::kInkSoft});
  mgr.guideDialog = &dialog;

  Node& groups = logicNode.AddChild("guide_groups");
  // Unlike the booster lessons, this one is not recorded when it speaks, and its hole goes over
  // the decoration item, not the level button.
  AddLesson<ThemeGuideTrigger_G1>(groups, mgr, "G1", "tx0630", "subele_01", false);
  AddLesson<ThemeGuideTrigger_G3>(groups, mgr, kBoosterLessons[0].id, kBoosterLessons[0].textKey, "play", true);
  AddLesson<ThemeGuideTrigger_G5>(groups, mgr, kBoosterLessons[1].id, kBoosterLessons[1].textKey, "play", true);
  AddLesson<ThemeGuideTrigger_G7>(groups, mgr, kBoosterLessons[2].id, kBoosterLessons[2].textKey, "play", true);
}

}  // namespace

std::vector<DialogTemplate> HomeDialogTemplates() {
  return {PowerDialogTemplate(),
          {"0690 RoleThemeDialog", BuildRoleThemeDialog},
          {"0691 ThemeFinishDialog", BuildThemeFinishDialog},
          {"0692 ThemeStarLackDialog", BuildThemeStarLackDialog}};
}

void BuildMainScene(Node& root, std::vector<DialogTemplate> dialogs) {
  engine::World& world = root.GetWorld();
  SceneUi ui = AddSceneUi(root, std::move(dialogs));
  Node& screen = *ui.content;

  Node& logicNode = root.AddChild("MainSceneLogic");
  auto& queue = logicNode.Add<MainSceneTaskManager>();
  logicNode.Add<UIMainSceneTaskManager>();
  auto& manager = logicNode.Add<MainSceneLogicManager>();
  auto& guide = logicNode.Add<GuideLogic>();
  auto& seed = logicNode.Add<RoleThemeInitLogic>();
  manager.logics = {&seed, &guide};
  logicNode.Add<MainBaseLogic>();
  logicNode.Add<OnLineLogic>();
  logicNode.Add<DialogPopLogic>();
  logicNode.Add<TimeLogic>();
  logicNode.Add<RandomNumLogic>();
  logicNode.Add<ShopLogic>();
  logicNode.Add<TaskLogic>();
  // The timer logic survives scene changes, so a later visit finds it running and adds no second
  // one. It gets a node of its own because MakePersistent works on a node: on logicNode it would
  // keep this scene's other logics alive too.
  if (!GlobalTimeLogic::Ins()) {
    Node& timers = root.AddChild("GlobalTimeLogic");
    timers.Add<GlobalTimeLogic>();
    world.MakePersistent(timers);
  }
  auto& sprites = logicNode.Add<ThemeSpriteMgr>();
  sprites.resSprites = {"cook",  "farmer",   "host",   "cooking", "baguette", "teapot",
                        "tulip", "seedling", "carrot", "sofa",    "bed",      "books"};

  // The stage fills the screen behind the home UI.
  Node& stageNode = screen.AddUiChild("decoration");
  stageNode.Stretch();
  stageNode.Add<MainSceneWorldUI>();
  // Created before the bars, the smoke and the tabs, whose builders all write into it.
  auto& deco = logicNode.Add<DecorationLogic>();
  deco.decoractionNode = &stageNode;
  // The tables have loaded by now in the game; a scene built together with its managers makes them later.
  if (JsonMgr::Ins()) {
    deco.themeLogicPrefabs = ThemeStageTemplates();
  } else {
    // Only the function is stored here, to be called later; the branch above calls it at once.
    deco.makeThemePrefabs = ThemeStageTemplates;
  }
  Node& effects = screen.AddUiChild("stage_effects");
  effects.Stretch();
  BuildSmoke(effects, deco, false);
  BuildSmoke(effects, deco, true);

  Node& home = screen.AddUiChild("home_panel");
  home.Stretch();
  auto& tabs = home.Add<MainTabMgr>();
  // Both fields name the same node, since the shop page and the tab bar are children of the home
  // panel.
  tabs.panelNode = &home;
  tabs.homePanel = &home;
  auto& res = home.Add<MainSceneGameResUI>();
  auto& panel = home.Add<MainSceneLvUI>();
  // Has to run before the reward flights are set up, as it sets deco.starSource.
  BuildTopBar(home, res, deco);
  BuildColumns(home, panel, deco);
  BuildLevelPanel(home, panel, deco);
  // The shop tab's page: between the resource bar and the tabs, over the room and the level button.
  Node& shopPage = home.AddUiChild("shop_page");
  // The 200 at the bottom is the height of the tab bar, and the 230 at the top matches the offset
  // at which the side columns begin.
  shopPage.Stretch(0, 200, 0, 230);
  shopPage.Add<engine::Shape>(engine::ShapeStyle::Flat(kit::kCream));
  tabs.shopPanel = &shopPage;
  ShopPage page = BuildShopPage(shopPage);
  // The page is a local value, so the callback captures references to its parts, not the page
  // itself. It returns false if the shop is gone; section None shows whatever can be bought, and
  // any other section is jumped to.
  tabs.showShopPage = [shop = engine::Ref<ShopDialog>(&page.shop), arrow = engine::Ref<ShopArrow>(&page.arrow)](
                          Node&, ShopTypeEnum section) {
    if (!shop) return false;
    // The list's hint arrow may show once again on every visit of the tab.
    if (arrow) arrow->ResetShowCount();
    if (section == ShopTypeEnum::None) {
      shop->ShowAnyCanBuy();
    } else {
      shop->JumpTo(section);
    }
    return true;
  };
  // Switched off after it is fully built, as the scene opens on the home tab.
  shopPage.SetActive(false);
  BuildTabs(home, tabs, deco);

  // The reward flights land on the star counter.
  auto& flights = effects.Add<UIMainSceneEffectManager>();
  flights.effectFolder = &effects;
  Node& centre = effects.AddUiChild("flight_start");
  centre.Place({0.5f, 0.5f}, {0, 0}, {10, 10});
  // Stars and collected items start from the same small node in the middle of the screen.
  flights.starStartEffectPos = &centre;
  flights.collectItemStart = &centre;
  // Without a star icon the flights are left with a start but no end point and no jump effect.
  if (Node* starIcon = deco.starSource.Get()) {
    flights.starEndEffectPos = starIcon;
    flights.collectEndEffectPos = starIcon;
    flights.collectItemEnd = starIcon;
    engine::Ref<Node> icon(starIcon);
    flights.starJumpEffect = [icon] {
      if (icon) engine::Punch(*icon, engine::NodeChannel::Scale, {0.3f, 0.3f, 0}, 0.3f, 6, 0.5f);
    };
  }

  BuildDecorationTutorial(screen, logicNode);
  // The manager is looked up at each call; with none present no guide counts as active.
  queue.checkActiveGuide = [] {
    ThemeGuideManager* guides = ThemeGuideManager::Ins();
    return guides && guides->CheckActiveGuide();
  };
  // The online prize clock stands still while a home tutorial of the general framework runs.
  if (auto* online = OnLineLogic::Ins()) {
    online->tutorialRunning = [] {
      GuideManager* guides = GuideManager::Ins();
      return guides && guides->hasNormalGuide;
    };
  }
}

void AddHomeDriveState(engine::World& world, nlohmann::ordered_json& reply) {
  // In another scene the reply is left without a "home" entry, which tells the driver that there
  // is no home state.
  if (world.ActiveSceneName() != "MainScene") return;
  RecordMgr* records = RecordMgr::Ins();
  DecorationLogic* deco = DecorationLogic::Ins();
  ThemeGuideManager* guides = ThemeGuideManager::Ins();
  MainSceneTaskManager* queue = MainSceneTaskManager::Ins();
  MainTabMgr* tabs = MainTabMgr::Ins();
  nlohmann::ordered_json home;
  // Without records these four keys are missing altogether, while the entries below are written in
  // any case with an empty or zero value.
  if (records) {
    home["level"] = records->levelRecords->GetCurrentLevelName();
    home["lives"] = records->lifeRecords->GetLifeNum();
    home["coins"] = records->resRecords->GetCashNum();
    home["stars"] = records->themeEleRecord ? records->themeEleRecord->starCount : 0;
  }
  home["theme"] = deco ? deco->curthemeid : "";
  home["themeLevel"] = deco && deco->curthemeJson ? deco->curthemeJson->GetCurLv() : 0;
  home["upgrading"] = deco && deco->upgradesRunning > 0;
  home["tutorial"] = guides ? guides->GetCurrentGuideID() : "";
  // Three separate views of the queue: the length of its start list, whether HasTask holds, and
  // whether a task is current.
  home["queued"] = queue ? queue->startActionList.size() : 0;
  home["queueBlocks"] = queue && queue->HasTask();
  home["running"] = queue && queue->currentTask != nullptr;
  home["task"] = queue && queue->currentTask ? queue->currentTask->TypeName() : "";
  // 0 stands for no tab manager. The numbers are one above the tab indices, so the home tab is
  // reported as 2.
  home["tab"] = tabs ? static_cast<int>(tabs->currentPanel) : 0;
  reply["home"] = home;
}

// Returns names to tap. An empty list means wait: an upgrade or a queued task is playing. With one
// item ready to upgrade and a quiet queue, the list is that item's name, then "play", then "home".
std::vector<std::string> HomeNextTaps() {
  if (ThemeGuideManager* guides = ThemeGuideManager::Ins(); guides && guides->IsGuideRuning()) {
    // A running tutorial hides all other choices. The second name has its position supplied by
    // AddHomeTappables.
    return {"guide_dialog", "guide_hole"};
  }
  DecorationLogic* deco = DecorationLogic::Ins();
  if (deco && deco->upgradesRunning > 0) return {};
  // A pop-up of the visit is playing (a wheel's bar counting up): the level button waits for it.
  MainSceneTaskManager* queue = MainSceneTaskManager::Ins();
  if (queue && queue->currentTask) return {};
  std::vector<std::string> taps;
  // While a pop-up waits the level button shows it; the upgrades come once the queue is through.
  ThemeLogic* stage = deco ? deco->curthemeLogic.Get() : nullptr;
  if (stage && !(queue && queue->HasTask())) {
    // Items and their upgrade buttons can be empty, so both are tested before the button is asked
    // whether it is ready.
    for (const auto& sub : stage->subEleLogicList) {
      if (sub && sub->subEleUpGrade && sub->subEleUpGrade->ReadyToUpgrade()) {
        taps.push_back(sub->subEleUpGrade->Host().Name());
      }
    }
    if (stage->themeUpGrade && stage->themeUpGrade->ReadyToUpgrade()) {
      taps.push_back(stage->themeUpGrade->Host().Name());
    }
  }
  // Added even when an upgrade is ready, but after it, so the upgrades stand first.
  taps.emplace_back("play");
  // On another tab the level button is out of sight: back to the home tab.
  taps.emplace_back("home");
  return taps;
}

void AddHomeTappables(engine::World& world, std::vector<std::tuple<std::string, float, float>>& out) {
  if (world.ActiveSceneName() != "MainScene") return;
  ThemeGuideMask* mask = world.FindObjectOfType<ThemeGuideMask>();
  // A hidden mask or one without a hole, as in a speech step that dims the whole screen, adds
  // nothing.
  if (!mask || !mask->Host().ActiveInHierarchy() || !mask->HasHole()) return;
  // The hole's centre goes from the mask's own space to world space, then from design units to
  // window pixels, and is rounded to whole pixels for the driver.
  const glm::vec3 centre = mask->Host().TransformPoint({mask->HoleCentre(), 0});
  const glm::vec2 px = world.GetInput().Mapping().DesignToWindow(glm::vec2(centre));
  out.emplace_back("guide_hole", std::round(px.x), std::round(px.y));
}

}  // namespace larder
