/*
 * Builds the node tree of the level scene in code and wires its components to each other.
 * BuildLevelScene sets up camera, drag plane, effects and shelf templates first, then the running
 * state, the build steps and GameLogic, and last the input, the boosters and the stuck prompt.
 * Components hold plain pointers to one another, so a node handed over here has to live as long as
 * its user.
 */
#include "gameplay/level/level_scene.h"

#include "engine/app/scene_drawer.h"
#include "engine/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/shape.h"
#include "engine/physics_ray.h"
#include "engine/world.h"
#include "gameplay/board/goods.h"
#include "gameplay/board/res_manager.h"
#include "gameplay/board/shelf_templates.h"
#include "gameplay/boosters/booster_clips.h"
#include "gameplay/boosters/game_hint_tools.h"
#include "gameplay/boosters/ui_game_item_logic.h"
#include "gameplay/build/game_difficulty_logic.h"
#include "gameplay/build/goods_layout_logic.h"
#include "gameplay/build/level_content.h"
#include "gameplay/build/level_steps.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_gesture_controller.h"
#include "gameplay/level/game_logic.h"
#include "gameplay/level/game_running_data.h"
#include "ui/kit/kit.h"

namespace larder {
namespace {

// Hangs under the camera and so moves with it.
void Backdrop(engine::Node& root) {
  engine::Node& wall = root.AddChild("Backdrop");
  wall.EnableRect();
  wall.SetSizeDelta({1400, 2800});
  wall.SetLocalPosition({0, 0, 400});
  engine::ShapeStyle teal = engine::ShapeStyle::Gradient(engine::Color::Rgb(0x9FDCE6), engine::Color::Rgb(0x6FC3D2));
  teal.stripes = {engine::Color{1, 1, 1, 0.16f}, 70, 0.5f, 0};
  // The wall must not catch pointer hits meant for the board.
  wall.Add<engine::Shape>(teal).raycastTarget = false;
  wall.Add<engine::SortingOrder>().order = BoardOrder::kBackdrop;
}

// The stuck prompt is a banner over the booster tray, under the HUD's canvas and with no dim: the tray, the
// pause and the board still answer, and a booster that frees the board hides it again.
void StuckPrompt(engine::Node& root, BoardEffects& effects) {
  engine::Node& canvasNode = root.AddChild("StuckCanvas");
  auto& canvas = canvasNode.Add<engine::Canvas>();
  canvas.sortOrder = 4;
  engine::Node& prompt = canvasNode.AddUiChild("stuck_prompt");
  // Anchored to the middle of the bottom edge with its pivot there too, so the banner covers
  // heights 330 to 580.
  prompt.SetAnchors({0.5f, 0}, {0.5f, 0});
  prompt.SetPivot({0.5f, 0});
  prompt.SetSizeDelta({1000, 250});
  prompt.SetAnchoredPosition({0, 330});
  engine::Node& body = kit::Panel(prompt, "panel", {1000, 250});
  engine::Node& row = kit::Row(body, 20);
  engine::Node& words = kit::Column(row, 4);
  engine::Node& title = kit::Spacer(words, {560, 76});
  kit::Text(title, "tx0493", {.size = 54, .color = kit::kInk});
  engine::Node& line = kit::Spacer(words, {560, 120});
  kit::Text(line, "tx0494", {.size = 36, .bold = false, .color = kit::kInkSoft, .wrap = true});
  engine::Ref<BoardEffects> fx(&effects);
  // The button may outlive the effects, so it holds a Ref and a late tap does nothing.
  kit::Button(row, "stuck_ok", {.label = "tx0818", .tone = kit::Tone::Red, .size = {340, 130}, .onClick = [fx] {
                                  if (fx) fx->ClickGoodsStuckObject();
                                }});
  effects.stuckPrompt = &prompt;
  // Hidden until BoardEffects, which has just been given the node, shows it.
  prompt.SetActive(false);
}

}  // namespace

void BuildLevelScene(engine::Node& root, const LevelSceneOptions& options) {
  RegisterShippedLevels();
  engine::World& world = root.GetWorld();
  engine::Node& cameraNode = root.AddChild("Main Camera");
  auto& camera = cameraNode.Add<engine::Camera>();
  camera.orthographic = true;
  camera.orthographicSize = 960;
  cameraNode.SetLocalPosition({0, 0, -500});
  Backdrop(cameraNode);

  // An unseen collider on a layer of its own, reaching 3000 units to each side of the centre, so a
  // ray limited to kMoveLayer hits it far beyond the shelves.
  engine::Node& plane = root.AddChild("DragPlane");
  plane.SetLocalPosition({0, 0, -20});
  plane.SetLayer(kMoveLayer);
  plane.Add<engine::BoxCollider>().size = {6000, 6000, 1};

  engine::Node& effectFolder = root.AddChild("Effects");
  auto& effects = root.AddChild("BoardEffects").Add<BoardEffects>();
  effects.effectFolder = &effectFolder;

  auto& res = root.AddChild("ResManager").Add<ResManager>();
  // The templates are builder functions, stored per shelf type before GameLogic is added, since
  // the level's build needs them.
  res.goodTemplate = BuildGoodsTemplate;
  res.gridGroups[GridType::Normal] = BuildNormalShelf;
  res.gridGroups[GridType::Single] = BuildSingleShelf;
  res.gridGroups[GridType::Solid] = BuildSolidShelf;

  root.AddChild("GameRunningData").Add<GameRunningData>();
  engine::Node& logicNode = root.AddChild("GameLogic");
  // The build steps are children of the GameLogic node and are added before GameLogic itself, so
  // they exist when it runs the build.
  auto& layoutStep = logicNode.AddChild("GridGroupLayoutLogic").Add<GridGroupLayoutLogic>();
  layoutStep.levelFolder = &root.AddChild("LevelFolder");
  logicNode.AddChild("LevelResLoadLogic").Add<LevelResLoadLogic>();
  auto& goodsLayout = logicNode.AddChild("GoodsLayoutLogic").Add<GoodsLayoutLogic>();
  auto& difficulty = logicNode.AddChild("GameDifficultyLogic").Add<GameDifficultyLogic>();
  auto& adStep = logicNode.AddChild("GameADGridGroupLogic").Add<GameADGridGroupLogic>();
  adStep.virtualCamera = &camera;
  auto& logic = logicNode.Add<GameLogic>();
  logic.levelId = options.levelId;
  // Seed 0 is a valid choice: 0 or more fixes the seed, while a negative value such as -1 leaves
  // the custom seed off.
  logic.useCustomSeed = options.seed >= 0;
  logic.gameSeedOverride = options.seed;

  auto& drag = root.AddChild("GameGestureController").Add<GameGestureController>();
  auto& dispatch = root.AddChild("UIGameItemLogic").Add<UIGameItemLogic>();
  dispatch.gameGestureController = &drag;
  for (UIGameLogicClip* clip : BuildBoosterClips(root, effectFolder)) {
    dispatch.gameLogicClips.emplace_back(clip);
    // The refresh booster alone is given the build's layout and difficulty steps, so it works with
    // the same instances that laid out the level.
    if (auto* refresh = dynamic_cast<UIGameItemRefresh*>(clip)) {
      refresh->layoutLogic = &goodsLayout;
      refresh->difficultyLogic = &difficulty;
    }
  }
  root.AddChild("GameHintTools").Add<GameHintTools>();
  StuckPrompt(root, effects);
  (void)world;
}

}  // namespace larder
