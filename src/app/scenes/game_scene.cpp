#include "app/scenes/game_scene.h"

#include <cmath>

#include <fmt/format.h>

#include "data/config/level/lv_config.h"
#include "data/config/rows/tool_json.h"
#include "data/records/economy/life_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "framework/extensions/common_extensions.h"
#include "framework/scenes/load_scene_logic.h"
#include "framework/scenes/scene_names.h"
#include "gameplay/boosters/booster_clips.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "gameplay/level/global_events.h"
#include "gameplay/level/level_scene.h"
#include "gameplay/ports.h"
#include "mainscene/tutorial/theme_guide.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;
using engine::Ref;

constexpr const char* kHudBoosters[] = {"tol_06", "tol_07", "tol_08", "tol_09"};
constexpr const char* kHudIcons[] = {"magnifier", "magic_wand", "snowflake", "refresh"};

std::string Clock(float seconds) {
  const int s = std::max(0, static_cast<int>(std::ceil(seconds)));
  return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

glm::vec3 CanvasToWorld(engine::World& world, glm::vec2 canvas) {
  engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return {canvas, -40};
  glm::vec3 p = cam->ScreenToWorldPoint({engine::Camera::CanvasToScreen(canvas), 480});
  p.z = -40;
  return p;
}

// The level HUD and, until the level-flow dialogs come, the panels that end a level.
class GameHud : public engine::Component, public LevelHudPort, public LevelFlowPort {
 public:
  Ref<engine::Label> timeLabel, levelLabel, starLabel, comboLabel, collectLabel, hintLabel;
  Ref<Node> comboBar, starPill, clockCard, collectSlot, hintPanel, endPanel, pausePanel, x2Badge;
  Ref<engine::Label> endTitle, endLine;
  std::vector<std::pair<std::string, Ref<Node>>> boosterButtons;
  // What the ports hold weakly: it goes with this component, and the ports then read as unconnected.
  std::shared_ptr<GameHud> portHandle;
  int shownSeconds = -1;
  int shownStars = -1;
  bool won = false;

  // LevelHudPort
  void OnLevelStart(GameRunningData& /*running*/) override {}
  glm::vec3 StarTarget() override { return Target(starPill); }
  glm::vec3 CollectTarget() override { return Target(collectSlot ? collectSlot : starPill); }
  glm::vec3 TimerTarget() override { return Target(clockCard); }
  void ShowComboText(int /*textIdx*/) override {
    if (comboBar) engine::Punch(*comboBar, engine::NodeChannel::Scale, {0.12f, 0.12f, 0}, 0.3f, 6, 0.5f);
  }
  void PlayAddTimeEffect(int /*seconds*/) override {
    if (clockCard) engine::Punch(*clockCard, engine::NodeChannel::Scale, {0.2f, 0.2f, 0}, 0.45f, 8, 0.6f);
  }
  void ShowStarBadge() override {
    if (x2Badge) x2Badge->SetActive(true);
  }
  void UpdateCollectSlot(const GridItem* kind) override {
    if (!collectSlot) return;
    collectSlot->SetActive(kind != nullptr);
    if (kind) {
      if (auto* img = collectSlot->GetInChildren<engine::Image>()) img->SetSprite(kind->na);
    }
  }
  void HideNoAd() override {}
  void RefreshBoosterButtons() override;
  void PlayBoosterHint(std::string_view toolId) override;
  void StopBoosterHint() override {
    if (hintPanel) hintPanel->SetActive(false);
  }
  bool IsEffectPlaying() override { return BoardEffects::Ins() && BoardEffects::Ins()->IsBusy(); }

  // LevelFlowPort
  bool HasDialogs() override {
    return (endPanel && endPanel->ActiveSelf()) || (pausePanel && pausePanel->ActiveSelf());
  }
  void CloseAllDialogs() override {
    if (pausePanel) pausePanel->SetActive(false);
  }
  void OpenFailTip(FailReason reason) override;
  void OpenSuccessEffect() override;
  void OpenBuyProp(std::string /*toolId*/, std::function<void()> /*onComplete*/) override {}

  void OnBooster(const std::string& id);
  void OnEndOk();
  void OnPausePress() {
    if (pausePanel && !HasDialogs()) pausePanel->SetActive(true);
  }
  void OnResume() {
    if (pausePanel) pausePanel->SetActive(false);
  }

 protected:
  void OnUpdate() override;

 private:
  glm::vec3 Target(const Ref<Node>& node) {
    if (!node) return CanvasToWorld(GetWorld(), {0, 800});
    return CanvasToWorld(GetWorld(), glm::vec2(node->WorldPosition()));
  }
};

void GameHud::OnUpdate() {
  GameRunningData* r = GameRunningData::Ins();
  if (!r) return;
  const int seconds = static_cast<int>(std::ceil(std::max(0.0f, r->gameCurrentTimes)));
  if (seconds != shownSeconds && timeLabel) {
    shownSeconds = seconds;
    timeLabel->SetText(Clock(r->gameCurrentTimes));
  }
  if (r->starCount != shownStars && starLabel) {
    shownStars = r->starCount;
    starLabel->SetText(std::to_string(r->starCount));
  }
  if (comboBar) {
    const bool on = r->combo > 0;
    if (comboBar->ActiveSelf() != on) comboBar->SetActive(on);
    if (on) kit::SetBar(*comboBar, r->comboProgress, fmt::format("Combo x{}", r->combo));
  }
  if (collectLabel && collectSlot && collectSlot->ActiveSelf()) collectLabel->SetText(std::to_string(r->collectCount));
}

void GameHud::RefreshBoosterButtons() {
  RecordMgr* records = RecordMgr::Ins();
  for (auto& [id, node] : boosterButtons) {
    if (!node) continue;
    ToolJson* tool = ToolJson::Find(id);
    const bool unlocked = tool && tool->IsUnLock();
    const int count = records ? records->resRecords->GetResNum(id) : 0;
    if (Node* badge = node->Find("badge")) node->GetWorld().Destroy(*badge);
    if (Node* lock = node->Find("locked")) lock->SetActive(!unlocked);
    if (Node* icon = node->FindDeep("icon")) icon->SetActive(unlocked);
    if (unlocked)
      kit::Badge(*node, count > 0 ? std::to_string(count) : "+", count > 0 ? kit::Tone::Red : kit::Tone::Green);
  }
}

void GameHud::PlayBoosterHint(std::string_view toolId) {
  if (!hintPanel || !hintLabel) return;
  static const std::map<std::string, std::string, std::less<>> texts{
      {"tol_06", "Stuck? The magnifier finds three alike for you."},
      {"tol_07", "The magic wand turns goods into a new kind."},
      {"tol_09", "Shuffle lays every shelf out anew."}};
  auto it = texts.find(toolId);
  hintLabel->SetText(it == texts.end() ? std::string(toolId) : it->second);
  hintPanel->SetActive(true);
}

void GameHud::OnBooster(const std::string& id) {
  GameRunningData* r = GameRunningData::Ins();
  if (!r || UIGameItemLogic::UsingItem() || IsEffectPlaying() || HasDialogs()) return;
  r->CallUseGameToolItem(id, true);
}

void GameHud::OpenFailTip(FailReason reason) {
  if (!endPanel) return;
  won = false;
  if (endTitle) endTitle->SetText(reason == FailReason::TimeOver ? "Time's up!" : "Out of space!");
  if (endLine) {
    endLine->SetText(reason == FailReason::NoDestroyItem ? "No more crates can be cleared." : "Try the level again.");
  }
  if (Node* ok = endPanel->FindDeep("ok"); ok && ok->Get<UIButton>()) ok->Get<UIButton>()->SetText("tx0627");
  endPanel->SetActive(true);
}

void GameHud::OpenSuccessEffect() {
  if (!endPanel) return;
  won = true;
  if (endTitle) endTitle->SetText("Level complete!");
  GameRunningData* r = GameRunningData::Ins();
  if (endLine) endLine->SetText(fmt::format("You earned {} stars.", r ? r->starRealCount : 0));
  if (Node* ok = endPanel->FindDeep("ok"); ok && ok->Get<UIButton>()) ok->Get<UIButton>()->SetText("Next");
  endPanel->SetActive(true);
}

void GameHud::OnEndOk() {
  if (!won) {
    if (RecordMgr* records = RecordMgr::Ins()) records->lifeRecords->SpendLife(1);
  }
  // Until the level-flow dialogs come, every end leads home; from there the level button plays on.
  LoadSceneLogic::GoToNextScene(GetWorld(), kMainScene);
}

// Boosters are taught by the level's tutorial, which grants the first two; until it exists the level does it.
void GrantTaughtBoosters(int level) {
  RecordMgr* records = RecordMgr::Ins();
  if (!records) return;
  for (const char* id : {"tol_03", "tol_04", "tol_05", "tol_06", "tol_07", "tol_08", "tol_09"}) {
    ToolJson* tool = ToolJson::Find(id);
    if (!tool || tool->IsUnLock() || CommonExtensions::GetIntNumber(tool->lv) > level) continue;
    tool->Unlock();
    records->resRecords->AddRes(id, 2, false);
  }
}

void BuildHudView(Node& root, GameHud& hud) {
  Node& canvasNode = root.AddChild("HUD");
  canvasNode.Add<engine::Canvas>().sortOrder = 10;

  Node& stars = kit::Pill(canvasNode, "stars", {.icon = "star", .text = "0", .width = 250});
  stars.SetAnchors({0, 1}, {0, 1});
  stars.SetPivot({0, 1});
  stars.SetAnchoredPosition({24, -40});
  hud.starPill = &stars;
  hud.starLabel = stars.GetInChildren<engine::Label>();
  Node& badge = stars.AddUiChild("x2");
  badge.Place({1, 1}, {-10, 6}, {76, 56});
  kit::Badge(badge, "x2", kit::Tone::Purple);
  badge.SetActive(false);
  hud.x2Badge = &badge;

  Node& card = canvasNode.AddUiChild("clock");
  card.Place({0.5f, 1}, {-10, -105}, {300, 150});
  engine::ShapeStyle cream = kit::Chunky(kit::Tone::Orange, 34, 8);
  cream.top = kit::kCream;
  cream.bottom = kit::kCreamDeep;
  cream.outlineWidth = 6;
  cream.outlineColor = kit::ColorsOf(kit::Tone::Orange).bottom;
  card.Add<engine::Shape>(cream).raycastTarget = false;
  Node& levelText = card.AddUiChild("level");
  levelText.Place({0.5f, 1}, {0, -32}, {260, 46});
  hud.levelLabel = kit::Text(levelText, "Level 1", {.size = 38, .color = kit::kInkSoft}).Mesh();
  Node& clockIcon = kit::Icon(card, "alarm_clock", 58);
  clockIcon.SetAnchoredPosition({-96, -20});
  Node& timeText = card.AddUiChild("time");
  timeText.Place({0.5f, 0.5f}, {34, -20}, {180, 70});
  hud.timeLabel = kit::Text(timeText, "00:00", {.size = 62, .color = kit::kInk}).Mesh();
  hud.clockCard = &card;

  UIButton& pause =
      kit::IconButton(canvasNode, "pause", "pause", kit::Tone::Blue, 120, kit::Bind(hud, &GameHud::OnPausePress));
  pause.Host().SetAnchors({1, 1}, {1, 1});
  pause.Host().SetPivot({1, 1});
  pause.Host().SetAnchoredPosition({-30, -36});

  Node& combo =
      kit::Bar(canvasNode, "combo", {.size = {440, 52}, .tone = kit::Tone::Orange, .value = 1, .text = "Combo"});
  combo.SetAnchors({0.5f, 1}, {0.5f, 1});
  combo.SetAnchoredPosition({-10, -222});
  combo.SetActive(false);
  hud.comboBar = &combo;

  Node& collect = canvasNode.AddUiChild("collect");
  collect.Place({0, 1}, {120, -150}, {200, 90});
  collect.Add<engine::Shape>(engine::ShapeStyle::Flat(engine::Color{0.2f, 0.35f, 0.4f, 0.45f}, 40)).raycastTarget =
      false;
  Node& collectIcon = kit::Icon(collect, "strawberry", 80);
  collectIcon.SetAnchoredPosition({-50, 0});
  Node& collectText = collect.AddUiChild("count");
  collectText.Place({0.5f, 0.5f}, {36, 0}, {100, 70});
  hud.collectLabel = kit::Text(collectText, "0", {.size = 52, .color = kit::kWhite, .outline = 5}).Mesh();
  collect.SetActive(false);
  hud.collectSlot = &collect;

  Node& tray = canvasNode.AddUiChild("tray");
  tray.SetAnchors({0, 0}, {1, 0});
  tray.SetPivot({0.5f, 0});
  tray.SetSizeDelta({0, 270});
  engine::ShapeStyle trayStyle =
      engine::ShapeStyle::Gradient(engine::Color::Rgb(0x3E8E9C), engine::Color::Rgb(0x2C6E7A));
  trayStyle.radii = {60, 60, 0, 0};
  tray.Add<engine::Shape>(trayStyle).raycastTarget = false;
  Node& row = kit::Row(tray, 44);
  row.SetAnchoredPosition({0, 10});
  for (size_t i = 0; i < 4; ++i) {
    const std::string id = kHudBoosters[i];
    engine::Ref<GameHud> self(&hud);
    UIButton& b = kit::IconButton(row, id, kHudIcons[i], kit::Tone::Purple, 190, [self, id] {
      if (self) self->OnBooster(id);
    });
    if (Node* icon = b.Host().FindDeep("icon")) icon->SetName("icon");
    Node& locked = b.Host().AddUiChild("locked");
    locked.Stretch();
    Node& lockIcon = kit::Icon(locked, "lock", 90);
    lockIcon.SetAnchoredPosition({0, 16});
    Node& lv = locked.AddUiChild("lv");
    lv.Place({0.5f, 0}, {0, 40}, {170, 46});
    ToolJson* tool = ToolJson::Find(id);
    kit::Text(lv, tool ? fmt::format("Lv {}", CommonExtensions::GetIntNumber(tool->lv)) : "",
              {.size = 36, .color = kit::kWhite, .outline = 4});
    for (auto* g : locked.GetAllInChildren<engine::Graphic>(true)) g->raycastTarget = false;
    hud.boosterButtons.emplace_back(id, &b.Host());
  }

  Node& hint = canvasNode.AddUiChild("hint");
  hint.Place({0.5f, 0}, {0, 300}, {900, 100});
  hint.Add<engine::Shape>(kit::Chunky(kit::Tone::Orange, 50, 6)).raycastTarget = false;
  hud.hintLabel = kit::Text(hint, "", {.size = 38, .color = kit::kWhite, .outline = 4, .box = {860, 80}}).Mesh();
  hint.SetActive(false);
  hud.hintPanel = &hint;

  Node& end = canvasNode.AddUiChild("end");
  kit::Dim(end);
  Node& panel = kit::Panel(end, "panel", {820, 560});
  Node& column = kit::Column(panel, 34);
  Node& title = kit::Spacer(column, {760, 110});
  hud.endTitle = kit::Title(title, "", 84, kit::ColorsOf(kit::Tone::Orange).lip).Mesh();
  Node& line = kit::Spacer(column, {760, 80});
  hud.endLine = kit::Text(line, "", {.size = 42, .bold = false, .color = kit::kInkSoft}).Mesh();
  kit::Button(column, "ok", {.label = "Next", .size = {460, 150}, .onClick = kit::Bind(hud, &GameHud::OnEndOk)});
  end.SetActive(false);
  hud.endPanel = &end;

  Node& paused = canvasNode.AddUiChild("paused");
  kit::Dim(paused);
  Node& pausePanel = kit::Panel(paused, "panel", {760, 460});
  Node& pauseColumn = kit::Column(pausePanel, 40);
  Node& pauseTitle = kit::Spacer(pauseColumn, {700, 110});
  kit::Title(pauseTitle, "Paused", 84, kit::ColorsOf(kit::Tone::Blue).lip);
  kit::Button(pauseColumn, "resume",
              {.label = "Resume", .size = {440, 150}, .onClick = kit::Bind(hud, &GameHud::OnResume)});
  paused.SetActive(false);
  hud.pausePanel = &paused;
}

// Ties the HUD to the level once the level is built.
class HudBinder : public engine::Component {
 public:
  Ref<GameHud> hud;

 protected:
  void OnStart() override {
    GameHud* h = hud.Get();
    GameRunningData* r = GameRunningData::Ins();
    if (!h || !r) return;
    if (h->levelLabel && r->lvConfig) h->levelLabel->SetText(fmt::format("Level {}", r->lvConfig->GetLevelInt()));
    h->RefreshBoosterButtons();
  }
};

}  // namespace

void BuildGameScene(Node& root) {
  engine::World& world = root.GetWorld();
  if (RecordMgr::Ins()) {
    int level = 1;
    if (GameDataConfig* config = GameDataConfig::Ins()) level = std::max(1, config->GetLevelInt());
    GrantTaughtBoosters(level);
  }
  Node& hudNode = root.AddChild("GameHud");
  auto& hud = hudNode.Add<GameHud>();
  hud.portHandle = std::shared_ptr<GameHud>(&hud, [](GameHud*) {});
  auto& ports = GameplayPorts::Of(world);
  ports.hud = hud.portHandle;
  ports.flow = hud.portHandle;
  hudNode.Add<HudBinder>().hud = &hud;
  BuildHudView(root, hud);
  BuildLevelScene(root);
  // Asked by the win screen whether the player should go home, where the first upgrade waits.
  if (auto* hub = root.GetInChildren<GlobalEvents>())
    hub->Host().AddChild("ThemeGuideEventAdapter").Add<ThemeGuideEventAdapter>();
  hud.RefreshBoosterButtons();
}

}  // namespace larder
