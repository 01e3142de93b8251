#include "level_ui/tutorial/tutorial_view.h"

#include "engine/anim/node_tweens.h"
#include "engine/app/scene_drawer.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/world.h"
#include "gameplay/board/board_types.h"
#include "level_ui/hud/level_hud.h"
#include "level_ui/tutorial/game_guide.h"
#include "level_ui/tutorial/game_guide_logic.h"
#include "level_ui/tutorial/unlock_dialogs.h"
#include "ui/kit/kit.h"
#include "ui/scene_ui.h"

namespace larder {
namespace {

using engine::Node;

// A hand whose fingertip is at the node's origin, bobbing a little.
void Hand(Node& at, float size) {
  Node& hand = at.AddUiChild("hand");
  hand.SetSizeDelta({size, size});
  hand.SetAnchoredPosition({size * 0.12f, -size * 0.45f});
  hand.Add<engine::Image>("hand_point").raycastTarget = false;
  engine::TweenAnchored(hand, {size * 0.12f, -size * 0.38f}, 0.4f)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

// A pointer in the board's world, drawn over the goods.
Node& WorldPointer(Node& root, const std::string& name) {
  Node& pointer = root.AddChild(name);
  pointer.EnableRect();
  pointer.SetSizeDelta({10, 10});
  pointer.SetLocalPosition({0, 0, -60});
  pointer.Add<engine::SortingOrder>().order = BoardOrder::kEffects + 60;
  Hand(pointer, 170);
  if (Node* hand = pointer.Find("hand")) hand->Add<engine::SortingOrder>().order = BoardOrder::kEffects + 60;
  pointer.SetActive(false);
  return pointer;
}

// A line of text in a dark bubble on the tutorial canvas.
Node& Bubble(Node& canvas, const std::string& name, const std::string& text, float y) {
  Node& bubble = kit::TipBubble(canvas, text);
  bubble.SetName(name);
  bubble.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  bubble.SetAnchoredPosition({0, y});
  bubble.SetActive(false);
  return bubble;
}

}  // namespace

GameGuideLogic& BuildLevelTutorials(Node& root, LevelHud& hud) {
  Node& canvasNode = root.AddChild("TutorialCanvas");
  canvasNode.Add<engine::Canvas>().sortOrder = 8;  // over the HUD, under every dialog
  Node& guides = root.AddChild("GameGuideLogic");
  // The pointing hands over the board, which the guides show and hide, under a holder of the scene's interface.
  Node& worldUi = root.AddChild("TutorialWorldUI");
  worldUi.Add<SceneWorldUi>();

  auto& lv1 = guides.AddChild("Lv1").Add<GameGuideAdapterLv1>();
  lv1.level = 1;
  lv1.pointer = &WorldPointer(worldUi, "GuidePointer");
  lv1.hintText = &Bubble(canvasNode, "drag_hint", "tx0491", 520);  // under the combo bar

  auto& collect = guides.AddChild("Lv21").Add<GameGuideAdapterCollect>();
  collect.level = 21;
  Node& collectCanvas = canvasNode.AddUiChild("collect_hint");
  collectCanvas.Stretch();
  collect.canvas = &collectCanvas;
  // A board may fill the whole band between the HUD's top and its tray: the line stands over the tray, where it
  // covers no shelf row, and the finger points at the goods.
  Node& collectLine = Bubble(collectCanvas, "collect_line", "tx0492", 0);
  collectLine.SetAnchors({0.5f, 0}, {0.5f, 0});
  collectLine.SetAnchoredPosition({0, 140});
  collectLine.SetActive(true);
  collect.text = &collectLine;
  collect.worldPointer = &WorldPointer(worldUi, "CollectPointer");
  collectCanvas.SetActive(false);

  // The finger over a booster button, with a ring around the button.
  Node& finger = canvasNode.AddUiChild("booster_finger");
  finger.SetSizeDelta({10, 10});
  Node& ring = finger.AddUiChild("ring");
  ring.SetSizeDelta({230, 230});
  engine::ShapeStyle ringStyle = engine::ShapeStyle::Flat(engine::Color{0, 0, 0, 0}, 115);
  ringStyle.kind = engine::ShapeKind::Circle;
  ringStyle.outlineWidth = 12;
  ringStyle.outlineColor = kit::ColorsOf(kit::Tone::Orange).top;
  ring.Add<engine::Shape>(ringStyle).raycastTarget = false;
  engine::TweenScale(ring, 1.1f, 0.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  Hand(finger, 130);
  for (auto* g : finger.GetAllInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  finger.SetActive(false);
  Node& fingerLine = kit::TipBubble(canvasNode, "tx0495");
  fingerLine.SetName("booster_line");
  fingerLine.SetAnchors({0.5f, 0}, {0.5f, 0});
  fingerLine.SetAnchoredPosition({0, 380});
  fingerLine.SetActive(false);

  std::vector<engine::Ref<GameGuideAdapter>> adapters{&lv1, &collect};
  engine::Ref<LevelHud> hudRef(&hud);
  for (const GameGuide& g : GameGuides::Shipped()) {
    if (g.guideType != GameGuide::GuideType::UnlockItem) continue;
    auto& unlock = guides.AddChild("Lv" + std::to_string(g.level)).Add<GameGuideAdapterUnlockItem>();
    unlock.level = g.level;
    unlock.guideState = &finger;
    unlock.guideLine = &fingerLine;
    unlock.buttonOf = [hudRef](const std::string& id) { return hudRef ? hudRef->ButtonOf(id) : nullptr; };
    adapters.emplace_back(&unlock);
  }

  auto& logic = guides.Add<GameGuideLogic>();
  logic.adapters = adapters;
  logic.guideNewDialog = &BuildGuideNewDialog(root);
  logic.portHandle = std::shared_ptr<GameGuideLogic>(&logic, [](GameGuideLogic*) {});
  return logic;
}

}  // namespace larder
