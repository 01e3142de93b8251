/*
 * Runs the HUD's flights and labels: boosters given out, combo words, task icons. PlayAddItem
 * turns a count into delayed flights under the folder; each landing punches the button and grants
 * when needed, and the last one clears the busy flag and reports the count. Flights and delays
 * outlast the call that starts them, so their callbacks check their references before use. The
 * folder, the button map and the task callbacks are set from outside and may be empty. Constant
 * tables map a booster's id to its picture, look and text ids.
 */
#include "level_ui/hud/ui_game_effect_manager.h"

#include "data/config/level/lv_config.h"
#include "data/ports.h"
#include "data/records/economy/res_records.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/anim/punch_shake.h"
#include "engine/canvas/image.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/render/resolution_controller.h"
#include "gameplay/board/goods.h"
#include "gameplay/level/global_events.h"
#include "ui/effects/flying_icons.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

constexpr const char* kComboWords[UIGameEffectManager::kComboLabels] = {
    "tx0501", "tx0502", "tx0503", "tx0504", "tx0505", "tx0506", "tx0507", "tx0508", "tx0509"};

// The four ids match those of IsInLevelBooster in the tutorial logic. An id left out here still
// arrives through PlayAddItem, at once and without a flight.
bool HasFlight(const std::string& toolId) {
  return toolId == "tol_06" || toolId == "tol_07" || toolId == "tol_08" || toolId == "tol_09";
}

void Grant(const std::string& toolId) {
  AnalyticsSources::propGet = "coin_get";
  if (RecordMgr* records = RecordMgr::Ins()) records->resRecords->AddRes(toolId, 1, true);
}

}  // namespace

std::string BoosterSprite(const std::string& toolId) {
  static const std::map<std::string, std::string, std::less<>> sprites{
      {"tol_03", "hammer"},     {"tol_04", "alarm_clock"}, {"tol_05", "star"},   {"tol_06", "magnifier"},
      {"tol_07", "magic_wand"}, {"tol_08", "snowflake"},   {"tol_09", "refresh"}};
  auto it = sprites.find(toolId);
  return it == sprites.end() ? std::string("gift") : it->second;
}

namespace {

struct BoosterInfo {
  const char* id;
  int look;
  const char* name;
  const char* line;
};

constexpr BoosterInfo kBoosters[] = {{"tol_06", 21, "tx0476", "tx0483"}, {"tol_07", 22, "tx0477", "tx0484"},
                                     {"tol_08", 23, "tx0478", "tx0485"}, {"tol_09", 24, "tx0479", "tx0486"},
                                     {"tol_03", 25, "tx0473", "tx0480"}, {"tol_04", 26, "tx0474", "tx0481"},
                                     {"tol_05", 27, "tx0475", "tx0482"}};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for an
// unknown id. The lookups below turn that null into 0 or an empty string.
const BoosterInfo* InfoOf(const std::string& toolId) {
  for (const auto& b : kBoosters) {
    if (toolId == b.id) return &b;
  }
  return nullptr;
}

}  // namespace

int BoosterLook(const std::string& toolId) {
  const BoosterInfo* b = InfoOf(toolId);
  return b ? b->look : 0;
}

std::string BoosterName(const std::string& toolId) {
  const BoosterInfo* b = InfoOf(toolId);
  return b ? b->name : "";
}

std::string BoosterLine(const std::string& toolId) {
  const BoosterInfo* b = InfoOf(toolId);
  return b ? b->line : "";
}

std::string UIGameEffectManager::ComboText(int idx) { return idx >= 0 && idx < kComboLabels ? kComboWords[idx] : ""; }

void UIGameEffectManager::OnStart() {
  GlobalTaskManager* manager = GlobalTaskManager::Ins();
  if (!manager) return;
  tasks.clear();
  manager->ForEachCollectTask([&](GlobalTask& task) {
    if (task.taskType == GlobalTaskType::CollectItems) tasks.push_back(task.taskId);
  });
  if (tasks.empty()) return;
  engine::Ref<UIGameEffectManager> self(this);
  manager->GetOnTaskUpdateEvent().AddListener(Host(), [self](const std::shared_ptr<GlobalTask>& task) {
    if (self && task) self->PlayTaskCollectEffect(task->taskId);
  });
}

void UIGameEffectManager::PlayAddItem(const std::string& toolId, int itemCount,
                                      const std::function<void(int)>& onComplete, bool inStock) {
  // A count of zero or less still answers the callback, with 0, so a caller waiting to go on is
  // not left hanging.
  if (itemCount <= 0) {
    if (onComplete) onComplete(0);
    return;
  }
  auto target = addItemTargets.find(toolId);
  if (!HasFlight(toolId) || !folder || target == addItemTargets.end() || !target->second) {
    // Without a flight (or a button to fly to) the boosters still arrive.
    if (!inStock) {
      for (int i = 0; i < itemCount; ++i) Grant(toolId);
    }
    // Here the callback runs before PlayAddItem returns, while with a flight it runs later;
    // callers must bear both.
    if (onComplete) onComplete(itemCount);
    return;
  }
  // Raised before the first delay, so the flag covers the gaps between flights too; the landing of
  // the last one lowers it.
  isPlayingEffect = true;
  engine::Ref<UIGameEffectManager> self(this);
  for (int i = 0; i < itemCount; ++i) {
    const bool last = i == itemCount - 1;
    // Flight i starts i times 0.25 s after the call: for three boosters at 0, 0.25 and 0.5 s. All
    // use the same durations, so the one with the highest index is the last to land.
    Delay(kFlightSpacing * static_cast<float>(i), [self, toolId, last, itemCount, onComplete, inStock] {
      if (!self || !self->folder) return;
      auto& icon = MakeFlyingIcon<StarCollectEffectPrefab>(*self->folder, "add_item_" + toolId, BoosterSprite(toolId),
                                                           {170, 170});
      icon.Host().SetLocalScale(glm::vec3(0.2f));
      // "Start": the booster swells in the middle of the screen, then flies to its button and shrinks into it.
      icon.startSeconds = kStartSeconds;
      icon.startScale = 1.25f;
      icon.flySeconds = kFlySeconds;
      icon.flyScale = 0.7f;
      icon.endSeconds = kEndSeconds;
      icon.autoDestroy = true;
      // The target is looked up again when the flight starts, because the button may have gone or
      // changed during the delay.
      auto to = self->addItemTargets.find(toolId);
      engine::Ref<engine::Node> target = to != self->addItemTargets.end() ? to->second : engine::Ref<engine::Node>();
      const glm::vec3 start = self->folder->TransformPoint(glm::vec3(self->flightStart, 0));
      icon.PlayAnimation(start, target, [self, target, toolId, last, itemCount, onComplete, inStock] {
        if (target) engine::Punch(*target, engine::NodeChannel::Scale, {0.18f, 0.18f, 0}, 0.35f, 7, 0.6f);
        // A gift is in stock from its landing on.
        if (!inStock) Grant(toolId);
        if (!last) return;
        if (self) self->isPlayingEffect = false;
        if (onComplete) onComplete(itemCount);
      });
    });
  }
}

void UIGameEffectManager::PlayComboTextEffect(int idx) {
  if (!folder) return;
  // The old label may still be in its animation. Its completion callback checks its own reference,
  // so it finds nothing left to destroy.
  if (engine::Node* shown = comboLabel.Get()) GetWorld().Destroy(*shown);
  engine::Node& label = folder->AddUiChild("combo_label");
  comboLabel = &label;
  label.SetSizeDelta({700, 140});
  label.SetAnchors({0.5f, 1}, {0.5f, 1});
  label.SetAnchoredPosition(comboPos);
  auto& combo = label.Add<GameComboEffect>();
  // All nine words are built and SetIndex leaves one active, so an index of 12 hides them all
  // while the empty label still plays and is destroyed.
  for (int i = 0; i < kComboLabels; ++i) {
    UITexts& word = kit::Title(label, ComboText(i), 92, kit::ColorsOf(kit::Tone::Orange).lip);
    combo.sprites.emplace_back(&word.Host());
  }
  // The position must be set before this call, since the rise is measured from where the label
  // stands.
  combo.PlayAndDestory(idx);
}

void GameComboEffect::SetIndex(int idx) {
  for (size_t i = 0; i < sprites.size(); ++i) {
    if (sprites[i]) sprites[i]->SetActive(static_cast<int>(i) == idx);
  }
}

void GameComboEffect::PlayAndDestory(int idx) {
  SetIndex(idx);
  engine::Node& label = Host();
  const glm::vec2 at = label.AnchoredPosition();
  label.SetLocalScale(glm::vec3(0.3f));
  engine::Ref<engine::Node> ref(&label);
  engine::TweenScale(label, 1.0f, 0.25f).SetEase(engine::Ease::OutBack);
  engine::TweenAnchored(label, at + glm::vec2(0, 70), 0.8f).SetDelay(0.2f).SetEase(engine::Ease::OutQuad);
  // The fade ends at 0.7 + 0.3 = 1.0 s, just as the rise does at 0.2 + 0.8, so destroying the
  // label here cuts neither short. A longer rise would need a later fade.
  engine::TweenAlpha(label, 0.0f, 0.3f).SetDelay(0.7f).OnComplete([ref] {
    if (ref) ref->GetWorld().Destroy(*ref);
  });
}

void UIGameEffectManager::PlayTaskCollectEffect(const std::string& taskId) {
  if (taskId.empty() || !folder) return;
  engine::Ref<engine::Node> target(taskTarget ? taskTarget(taskId) : nullptr);
  auto& icon = MakeFlyingIcon<GameTaskCollectEffect>(*folder, "task_flight", "gift", {100, 100});
  icon.SetTask(taskId);
  icon.flySeconds = 0.6f;
  icon.autoDestroy = true;
  engine::Ref<UIGameEffectManager> self(this);
  icon.PlayAnimation(folder->TransformPoint(glm::vec3(taskCollectPos, 0)), target, [self, taskId] {
    if (GlobalTaskManager* manager = GlobalTaskManager::Ins()) {
      // The shown value grows at the landing and before onTaskLanded, so that the cell redraws
      // with the new number.
      if (auto task = manager->GetTask(taskId)) ++task->taskShowValue;
    }
    if (self && self->onTaskLanded) self->onTaskLanded(taskId);
  });
}

void GoodGroupEffectPrefab::UpdateGridItem(const std::vector<engine::Ref<GoodPrefab>>& goodPrefabs) {
  glm::vec3 sum(0);
  int n = 0;
  for (size_t i = 0; i < goodsImage.size() && i < goodPrefabs.size(); ++i) {
    engine::Image* image = goodsImage[i].Get();
    GoodPrefab* goods = goodPrefabs[i].Get();
    if (!image || !goods) continue;
    const glm::vec3 at = ResolutionController::WorldToScreenPoint(GetWorld(), goods->Host().WorldPosition());
    image->Host().SetWorldPosition(at);
    if (goods->gridItem) image->SetSprite(goods->gridItem->na);
    sum += image->Host().WorldPosition();
    ++n;
  }
  // The centre is the mean over the pairs placed; with none it is the zero vector and no division
  // happens.
  worldCenterPos = n ? sum / static_cast<float>(n) : sum;
}

}  // namespace larder
