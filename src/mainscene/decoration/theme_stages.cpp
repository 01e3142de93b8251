#include "mainscene/decoration/theme_stages.h"

#include <array>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/tables/table_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/log.h"
#include "mainscene/decoration/decoration_logic.h"
#include "mainscene/decoration/stage_parts.h"
#include "ui/buttons/ui_button.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;
using kit::BaseKind;

// Where the four sub-elements stand: the first two on the floor, the others on the wall (or at the back).
// Clear of the activity columns at the sides (their inner edge stands at x = 390).
constexpr std::array<glm::vec2, 4> kSubPos{{{-220, -165}, {220, -165}, {-255, 175}, {255, 175}}};
constexpr std::array<glm::vec2, 4> kSubSize{{{280, 280}, {280, 280}, {240, 240}, {240, 240}}};
constexpr glm::vec2 kFigurePos{0, -280};
constexpr glm::vec2 kBubbleSize{480, 130};
constexpr float kFloorShare = 0.53f;  // the wall meets the floor at y = 60

void Place(Node& n, glm::vec2 pos, glm::vec2 size) { n.Place({0.5f, 0.5f}, pos, size); }

// The look of one level: the base gets finer, the main piece larger, company joins at levels 3 and 4.
void BuildLevelLook(Node& level, const StagePiece& art, BaseKind kind, int grade, glm::vec2 size) {
  if (grade == 0) {
    kit::BuildSpot(level, art.main, size * 0.8f);
    return;
  }
  const bool wall = kind == BaseKind::Shelf;
  const glm::vec2 baseSize = kind == BaseKind::Bed     ? glm::vec2{size.x, size.y * 0.45f}
                             : kind == BaseKind::Table ? glm::vec2{size.x * 0.95f, size.y * 0.42f}
                             : wall                    ? glm::vec2{size.x, size.y * 0.12f}
                                                       : glm::vec2{size.x * 0.7f, size.y * 0.2f};
  Node& base = kit::FurnitureBase(level, kind, baseSize, grade);
  base.SetAnchors({0.5f, 0}, {0.5f, 0});
  base.SetPivot({0.5f, 0});
  base.SetAnchoredPosition({0, wall ? size.y * 0.18f : 0});
  const float mainSize = size.x * (0.5f + 0.06f * static_cast<float>(grade));
  Node& main = kit::Icon(level, art.main, mainSize);
  main.SetAnchors({0.5f, 0}, {0.5f, 0});
  main.SetAnchoredPosition({grade >= 3 ? -size.x * 0.1f : 0, baseSize.y * (wall ? 1.5f : 0.8f) + mainSize * 0.45f});
  if (grade >= 3) {
    Node& second = kit::Icon(level, art.second, size.x * 0.38f);
    second.SetAnchors({0.5f, 0}, {0.5f, 0});
    second.SetAnchoredPosition({size.x * 0.3f, baseSize.y * (wall ? 1.5f : 0.8f) + size.x * 0.16f});
  }
  if (grade >= 4) {
    Node& third = kit::Icon(level, art.third, size.x * 0.34f);
    third.SetAnchors({0.5f, 0}, {0.5f, 0});
    third.SetAnchoredPosition({-size.x * 0.4f, baseSize.y * (wall ? 1.5f : 0.8f) + size.x * 0.12f});
    Node& shine = kit::Icon(level, "sparkles", size.x * 0.26f);
    shine.SetAnchors({0.5f, 1}, {0.5f, 1});
    shine.SetAnchoredPosition({size.x * 0.36f, -size.y * 0.08f});
  }
}

// Under the button, the bar of the level reached with the star price over it; the face greys while the stars
// fall short.
UpGradeButton& AddUpgradeLook(UIButton& button, UpGradeButton& logic, glm::vec2 barSize, float below) {
  Node& host = button.Host();
  logic.anitarget = &host;
  logic.face = button.buttonBlockStyle;
  Node& bar = kit::CostTag(host, "cost", barSize);
  bar.SetAnchors({0.5f, 0}, {0.5f, 0});
  bar.SetAnchoredPosition({0, below});
  logic.numText = bar.Find("amount")->GetInChildren<UITexts>();
  logic.progressBars.emplace_back(&bar);
  return logic;
}

// The spot where a piece's upgrade smoke plays and the anchor of its upgrade button, `upgradeY` above its top.
struct PieceSpots {
  Node& smoke;
  Node& upgrade;
};
PieceSpots AddPieceSpots(Node& node, float upgradeY) {
  Node& smoke = node.AddUiChild("smoke");
  Place(smoke, {0, 0}, {10, 10});
  Node& anchor = node.AddUiChild("upgrade");
  anchor.Place({0.5f, 1}, {0, upgradeY}, {10, 10});
  anchor.Add<ThemeUIVisible>();
  return {smoke, anchor};
}

void BuildSubElement(Node& stage, ThemeLogic& theme, const std::string& subeleid, const StagePiece& art, size_t slot) {
  const BaseKind kind = kit::BaseKindOf(art.base).value_or(BaseKind::Stand);
  Node& node = stage.AddUiChild(subeleid);
  Place(node, kSubPos[slot], kSubSize[slot]);
  auto& sub = node.Add<SubEleLogic>();
  sub.subeleid = subeleid;
  Node& artNode = node.AddUiChild("art");
  auto& skeg = artNode.Add<SubEleArt>();
  for (int grade = 0; grade <= 4; ++grade) {
    Node& level = artNode.AddUiChild("lv" + std::to_string(grade));
    BuildLevelLook(level, art, kind, grade, kSubSize[slot]);
    level.SetActive(grade == 0);
    skeg.levels.emplace_back(&level);
  }
  sub.skeg = &skeg;
  // The hammer floats above the piece, clear of its art.
  auto [smoke, anchor] = AddPieceSpots(node, 45);
  sub.smokeNode = &smoke;
  sub.upGradeNode = &anchor;
  engine::Ref<SubEleLogic> ref(&sub);
  UIButton& button = kit::IconButton(anchor, "up_" + subeleid, "hammer", kit::Tone::Green, 130, [ref] {
    if (ref && ref->subEleUpGrade) ref->subEleUpGrade->OnUpGradeClick();
  });
  auto& up = button.Host().Add<SubEleUpGrade>();
  AddUpgradeLook(button, up, {170, 50}, -16);
  sub.subEleUpGrade = &up;
  theme.subEleLogicList.emplace_back(&sub);
}

void BuildFigure(Node& stage, ThemeLogic& theme, const StageJson& art, int level) {
  Node& node = stage.AddUiChild("role_" + std::to_string(level));
  Place(node, kFigurePos, {300, 300});
  auto& role = node.Add<RoleLogic>();
  Node& figure = node.AddUiChild("figure");
  figure.Stretch();
  kit::Icon(figure, art.figure, 250);
  // What the figure holds tells how far the theme has come: a broom in the bare room, the pieces built since,
  // a party popper once it is finished.
  const std::string prop = level == 0 ? "broom" : level == 4 ? "party_popper" : art.subs[level - 1].main;
  Node& held = kit::Icon(figure, prop, 120);
  held.SetAnchoredPosition({115, -40});
  if (level == 4) {
    Node& shine = kit::Icon(figure, "sparkles", 110);
    shine.SetAnchoredPosition({-120, 90});
  }
  role.skeg = &figure;
  auto [smoke, anchor] = AddPieceSpots(node, 20);
  role.smokeNode = &smoke;
  role.upGradeNode = &anchor;
  // The bubble floats over the figure's head, in the band between the floor's upgrade buttons and the wall's,
  // its tail over the head and clear of the theme button that stands there.
  Node& bubbleAt = node.AddUiChild("bubble_at");
  bubbleAt.Place({0.5f, 1}, {96, 281}, {10, 10});
  role.contentNode = &bubbleAt;
  role.contentTexts = art.bubbles;
  theme.roleLogicList.emplace_back(&role);
}

void BuildThemeButton(Node& stage, ThemeLogic& theme) {
  Node& holder = stage.AddUiChild("theme_button");
  engine::Ref<ThemeLogic> ref(&theme);
  auto click = [ref] {
    if (ref && ref->themeUpGrade) ref->themeUpGrade->OnUpGradeClick();
  };
  UIButton& button =
      kit::Button(holder, "up_" + theme.themeid,
                  {.label = "tx0626", .size = {240, 100}, .icon = "hammer", .onClick = click, .pop = false});
  button.Host().SetPivot({0.5f, 0});
  auto& up = button.Host().Add<ThemeUpGrade>();
  AddUpgradeLook(button, up, {220, 50}, -16);
  theme.themeUpGrade = &up;
}

void BuildScenery(Node& stage, bool outdoor) {
  if (!outdoor) {
    Node& window = kit::SkyWindow(stage, "window", {320, 360});
    Place(window, {0, 470}, {320, 360});
    return;
  }
  Node& sun = kit::Icon(stage, "sun_cloud", 200);
  sun.SetAnchoredPosition({250, 620});
  Node& cloud = kit::Icon(stage, "cloud", 170);
  cloud.SetAnchoredPosition({-200, 560});
  for (float x : {-380.0f, 0.0f, 380.0f}) {
    Node& tree = kit::Icon(stage, "deciduous_tree", 240);
    tree.SetAnchoredPosition({x, 190});
  }
}

void BuildStage(Node& root, const StageJson& art) {
  root.Stretch();
  auto& theme = root.Add<ThemeLogic>();
  theme.themeid = art.id;
  const kit::RoomLook look = kit::RoomLookOf(art.look);
  Node& room = kit::Room(root, kFloorShare, look);
  // Presses on the bare room make a sparkle.
  if (Node* wall = room.Find("wall")) {
    if (auto* shape = wall->Get<engine::Shape>()) shape->raycastTarget = true;
  }
  auto& touch = root.Add<ThemeTouch>();
  BuildScenery(root, look.outdoor);
  if (const std::optional<engine::Color> rugColor = kit::RugColorOf(art.rug)) {
    Node& rug = kit::Rug(root, "rug", {620, 170}, *rugColor);
    Place(rug, {0, -365}, {660, 170});
  }
  for (size_t i = 0; i < art.subs.size(); ++i) {
    const int index = std::stoi(art.id.substr(6, 2)) * 3 + std::stoi(art.id.substr(9, 2)) - 4;
    BuildSubElement(root, theme, fmt::format("subele_{:02}", index * 4 + static_cast<int>(i) + 1), art.subs[i], i);
  }
  for (int level = 0; level <= 4; ++level) BuildFigure(root, theme, art, level);
  BuildThemeButton(root, theme);
  Node& bubble = kit::SpeechBubble(root, "bubble", kBubbleSize);
  Place(bubble, {0, 0}, kBubbleSize);
  // The bubble never stands between the player and a button.
  for (auto* g : bubble.GetAllInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  auto& dialogue = bubble.Add<RoleDialogue>();
  dialogue.contentText = bubble.GetInChildren<UITexts>();
  theme.roleDialogue = &dialogue;
  Node& star = kit::Icon(root, "glowing_star", 110);
  touch.touchStar = &star;
}

}  // namespace

std::vector<NamedTemplate> ThemeStageTemplates() {
  std::vector<NamedTemplate> out;
  Rows<StageJson>* stages = MainRows<StageJson>();
  if (!stages) {
    engine::Log::Error("The stage table did not load: the home shows no room");
    return out;
  }
  for (const auto& row : *stages) {
    out.push_back({row->id, [art = *row](Node& root) { BuildStage(root, art); }});
  }
  return out;
}

}  // namespace larder
