#include "level_ui/hud/level_hud.h"

#include <algorithm>

#include "data/config/level/lv_config.h"
#include "engine/anim/punch_shake.h"
#include "engine/camera.h"
#include "engine/canvas/label.h"
#include "engine/world.h"
#include "gameplay/board/shelf.h"
#include "gameplay/level/board_effects.h"
#include "gameplay/level/game_running_data.h"
#include "level_ui/hud/hud_controls.h"
#include "level_ui/hud/hud_logics.h"
#include "level_ui/hud/ui_game_effect_manager.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

glm::vec3 CanvasToWorld(engine::World& world, glm::vec2 canvas) {
  engine::Camera* cam = engine::Camera::Main(world);
  if (!cam) return {canvas, -40};
  glm::vec3 p = cam->ScreenToWorldPoint({engine::Camera::CanvasToScreen(canvas), 480});
  p.z = -40;
  return p;
}

// The suggestion's line stands just above the tray. A board that reaches down to the tray (six rows on the shorter
// screens) would be hidden by it there: the line then takes the combo bar's place, hanging from the level card
// above the band a board may fill (seven rows reach up to its top), as far right as the pause column leaves free.
// The two never show together: the line comes after a pause longer than any combo lasts.
constexpr float kHintFoot = 300, kHintHigh = 100;
constexpr float kHintCardFoot = 240, kHintStrip = 48;

// The strip holds one row: a line too long for it even at the smallest size shows its first sentence.
std::string StripLine(const UITexts* text, const std::string& line) {
  const engine::Label* label = text ? text->Mesh() : nullptr;
  engine::TextSystem* system = label ? engine::TextSystem::Of(label->GetWorld()) : nullptr;
  if (!system) return line;
  engine::TextStyle style = label->GetStyle();
  style.maxWidth = label->Host().Size().x;
  style.maxHeight = label->Host().Size().y;
  if (system->Layout(line, style).fits) return line;
  size_t cut = std::string::npos;
  for (std::string_view end : {". ", "! ", "? ", "\xE3\x80\x82", "\xEF\xBC\x81", "\xEF\xBC\x9F"}) {
    const size_t at = line.find(end);
    const size_t keep = end.size() == 2 ? 1 : end.size();  // the mark without the space after it
    if (at != std::string::npos && at + end.size() < line.size()) cut = std::min(cut, at + keep);
  }
  return cut == std::string::npos ? line : line.substr(0, cut);
}

}  // namespace

bool LevelHud::PlaceBoosterHint() {
  if (!hintPanel || !hintText) return false;
  float lowest = kHintFoot + kHintHigh;
  engine::Camera* cam = engine::Camera::Main(GetWorld());
  if (GameRunningData* running = GameRunningData::Ins(); running && cam) {
    for (auto& ref : running->gridGroups) {
      const GridGroup* shelf = ref.Get();
      if (!shelf || shelf->IsDestroyed() || !shelf->Host().ActiveInHierarchy()) continue;
      lowest = std::min(lowest, cam->WorldToScreenPoint(shelf->GetMinPos()).y);
    }
  }
  // Over the tray a long line (the wand's, in most languages) takes two rows; the strip holds one.
  engine::Label* label = hintText->Mesh();
  if (lowest >= kHintFoot + kHintHigh) {
    hintPanel->Place({0.5f, 0}, {0, kHintFoot}, {900, kHintHigh});
    hintText->Host().SetSize({860, 80});
    if (label) label->Style().wrap = true;
    return true;
  }
  hintPanel->Place({0.5f, 1}, {-70, -kHintCardFoot}, {880, kHintStrip});
  hintText->Host().SetSize({840, kHintStrip - 6});
  if (label) label->Style().wrap = false;
  return false;
}

engine::Node* LevelHud::ButtonOf(const std::string& toolId) const {
  auto it = buttons.find(toolId);
  return it != buttons.end() && it->second ? &it->second->Host() : nullptr;
}

glm::vec3 LevelHud::BoardPointOf(const engine::Ref<engine::Node>& node) {
  if (!node) return CanvasToWorld(GetWorld(), {0, 800});
  return CanvasToWorld(GetWorld(), glm::vec2(node->WorldPosition()));
}

glm::vec3 LevelHud::StarTarget() { return BoardPointOf(starPill); }

glm::vec3 LevelHud::CollectTarget() {
  if (collectSlot && collectSlot->Host().ActiveSelf())
    return BoardPointOf(engine::Ref<engine::Node>(&collectSlot->Host()));
  return BoardPointOf(starPill);
}

glm::vec3 LevelHud::TimerTarget() { return BoardPointOf(clockCard); }

void LevelHud::ShowComboText(int textIdx) {
  if (effects) effects->PlayComboTextEffect(textIdx);
}

void LevelHud::PlayAddTimeEffect(int seconds) {
  if (timeLogic) timeLogic->PlayAddTimeEffect(seconds);
}

void LevelHud::ShowStarBadge() {
  if (!x2Badge) return;
  x2Badge->SetActive(true);
  engine::Punch(*x2Badge, engine::NodeChannel::Scale, {0.4f, 0.4f, 0}, 0.5f, 8, 0.6f);
}

void LevelHud::UpdateCollectSlot(const GridItem* kind) {
  if (collectSlot) collectSlot->UpdateUI(kind);
}

void LevelHud::HideNoAd() {
  if (noAdLogic) noAdLogic->HideNoAd();
}

void LevelHud::RefreshBoosterButtons() {
  for (auto& [id, button] : buttons) {
    if (button) button->UpdateItemStatus();
  }
}

void LevelHud::PlayBoosterHint(std::string_view toolId) {
  auto it = buttons.find(std::string(toolId));
  if (it != buttons.end() && it->second) it->second->PlayHint();
  if (hintPanel && hintText) {
    const bool overTray = PlaceBoosterHint();
    const std::string key = BoosterLine(std::string(toolId));
    if (overTray) {
      hintText->SetTranslateText(key);
    } else {
      engine::Ref<UITexts> text = hintText;
      hintText->SetTextSource([text, key] {
        LanguageMgr* mgr = LanguageMgr::Ins();
        return StripLine(text.Get(), mgr ? mgr->Translate(key) : key);
      });
    }
    // The stuck banner stands over the tray already and says a booster can help; the button's pulse names it.
    BoardEffects* board = BoardEffects::Ins();
    const bool bannerShown = board && board->stuckPrompt && board->stuckPrompt->ActiveSelf();
    hintPanel->SetActive(!(overTray && bannerShown));
  }
}

void LevelHud::StopBoosterHint() {
  UIGameItemButtonPack::StopHintButton();
  if (hintPanel) hintPanel->SetActive(false);
}

void LevelHud::PlayAddItem(const std::string& toolId, int count, bool inStock, std::function<void(int)> onComplete) {
  if (effects) {
    effects->PlayAddItem(toolId, count, onComplete, inStock);
    return;
  }
  if (onComplete) onComplete(count);
}

}  // namespace larder
