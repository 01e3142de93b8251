/*
 * Picks the current role and theme from the table order and the saved levels, and builds that
 * theme's stage under decoractionNode. CheckSetRoleAndThemeData fills the cur* fields that InitUI
 * reads, so it runs first on start, after the unlock dialog and at the end of a theme chain. While
 * an unlock waits to be shown, the start builds the preceding theme's stage, and the queued task
 * opens the dialog whose completion swaps in the current one. Notification objects are sent aside
 * and brought home around an upgrade.
 */
#include "mainscene/decoration/decoration_logic.h"

#include <algorithm>

#include "data/config/decoration/decoration_rows.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "data/records/record_mgr.h"
#include "engine/anim/node_tweens.h"
#include "engine/log.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "framework/extensions/transform_extensions.h"
#include "mainscene/decoration/role_theme_dialog.h"
#include "mainscene/decoration/stage_parts.h"
#include "mainscene/home/main_scene_tasks.h"
#include "mainscene/tutorial/theme_guide.h"

namespace larder {
namespace {

ThemeEleRecord* Record() {
  RecordMgr* records = RecordMgr::Ins();
  return records ? records->themeEleRecord.get() : nullptr;
}

// Opens the selection dialog when the current theme's unlock is still to be shown.
class ThemeDialogPopCheckTask : public MainSceneTask {
 public:
  int GetSort() override { return -1; }
  std::string TypeName() const override { return "DecorationLogic::ThemeDialogPopCheckTask"; }

  void OnStart() override {
    DecorationLogic* deco = DecorationLogic::Ins();
    ThemeEleRecord* rec = Record();
    std::weak_ptr<MainSceneTask> weak = weak_from_this();
    if (deco && rec && !deco->curthemeid.empty() && rec->manualPopThemeId == deco->curthemeid) {
      // Cleared before the dialog opens, so a later check no longer matches and the same unlock
      // does not pop up twice.
      rec->SetManualPopThemeId("");
      // The callback waits in a static of the dialog and can outlive this task, so it holds the
      // task weakly and looks DecorationLogic up again.
      RoleThemeDialog::Open(true, [weak] {
        if (DecorationLogic* d = DecorationLogic::Ins()) {
          d->CheckSetRoleAndThemeData();
          d->InitUI(false);
        }
        if (auto task = weak.lock()) task->CallFinish();
      });
    } else {
      CallFinish();
    }
    ThemeGuideManager* guides = ThemeGuideManager::Ins();
    if (!guides || !guides->CheckActiveGuide()) CallFinish();
  }
};

}  // namespace

const ThemeJson* FindTheme(std::string_view id) {
  IDQueryMgr* query = IDQueryMgr::Ins();
  return query && !id.empty() ? query->Get<ThemeJson>(id) : nullptr;
}

const RoleJson* FindRole(std::string_view id) {
  IDQueryMgr* query = IDQueryMgr::Ins();
  return query && !id.empty() ? query->Get<RoleJson>(id) : nullptr;
}

// Ids without a row are logged and left out, so the pointers returned are never null.
std::vector<const ThemeJson*> ThemeOrder() {
  std::vector<const ThemeJson*> order;
  Rows<RoleJson>* roles = MainRows<RoleJson>();
  if (!roles) return order;
  for (const auto& role : *roles) {
    for (const auto& id : role->themes) {
      if (const ThemeJson* theme = FindTheme(id)) {
        order.push_back(theme);
      } else {
        engine::Log::Error("role {} lists theme {}, which has no row", role->id, id);
      }
    }
  }
  return order;
}

std::string DecorationLogic::GetNextThemeId() {
  for (const ThemeJson* theme : ThemeOrder()) {
    if (theme->GetCurLv() < theme->GetMaxLv()) return theme->id;
  }
  return "";
}

std::pair<std::string, std::string> DecorationLogic::GetLastFinishThemeId() {
  std::pair<std::string, std::string> last;
  for (const ThemeJson* theme : ThemeOrder()) {
    // No early exit: each hit overwrites the one before, so the last maxed theme in the order
    // wins. With A and B at max and C not, the result is B.
    if (theme->IsMaxLv()) last = {theme->roleid, theme->id};
  }
  return last;
}

bool DecorationLogic::HasThemePrefab(const std::string& themename) const { return FindPrefab(themename) != nullptr; }

const NamedTemplate* DecorationLogic::FindPrefab(const std::string& themeid) const {
  for (const auto& prefab : themeLogicPrefabs) {
    if (prefab.name == themeid && prefab.build) return &prefab;
  }
  return nullptr;
}

void DecorationLogic::CheckSetRoleAndThemeData() {
  std::string t = GetNextThemeId();
  // When everything is at max, or the next theme has no stage template, the last finished theme
  // stays current. If there is none either, the ids end up empty and the rows null.
  if (t.empty() || !HasThemePrefab(t)) t = GetLastFinishThemeId().second;
  curthemeid = t;
  curthemeJson = FindTheme(t);
  curroleid = curthemeJson ? curthemeJson->roleid : "";
  curroleJson = FindRole(curroleid);
  ThemeEleRecord* rec = Record();
  if (!rec) return;
  // Seeds a value just where the read gives back the -1 fallback, so calling this again leaves
  // stored progress alone.
  if (!curroleid.empty() && rec->GetValueInt(curroleid, -1) == -1) rec->SetKeyValue(curroleid, "1");
  if (!curthemeid.empty() && rec->GetValueInt(curthemeid, -1) == -1) rec->SetKeyValue(curthemeid, "0");
}

void DecorationLogic::InitUI(bool usepre) {
  if (!decoractionNode) return;
  TransformExtensions::ClearChilds(*decoractionNode);
  curthemeLogic.Reset();
  // A waiting unlock asks for the preceding theme. If that id is empty or has no template, the
  // last template in the list is used instead.
  const std::string wanted = usepre && curthemeJson ? curthemeJson->prethemeid : curthemeid;
  const NamedTemplate* prefab = FindPrefab(wanted);
  if (!prefab && !themeLogicPrefabs.empty()) prefab = &themeLogicPrefabs.back();
  if (prefab) {
    engine::Node& stage = GetWorld().Instantiate(*decoractionNode, prefab->build, prefab->name);
    curthemeLogic = stage.Get<ThemeLogic>();
  }
  if (ThemeLogic* logic = curthemeLogic.Get()) {
    logic->SetUpData();
    logic->InitEvent();
    logic->UpdateUI();
  }
  if (smoketoolEffect) smoketoolEffect->HideSmoke();
  if (smokevideoEffect) smokevideoEffect->HideSmoke();
}

void DecorationLogic::OnStart() {
  // Must come before the theme is chosen: HasThemePrefab searches this list, and an empty one
  // would push the choice back to the last finished theme.
  if (themeLogicPrefabs.empty() && makeThemePrefabs) themeLogicPrefabs = makeThemePrefabs();
  CheckSetRoleAndThemeData();
  ThemeEleRecord* rec = Record();
  InitUI(rec && !curthemeid.empty() && rec->manualPopThemeId == curthemeid);
  checkTask = std::make_shared<ThemeDialogPopCheckTask>();
  if (MainSceneTaskManager* queue = MainSceneTaskManager::Ins()) queue->AddTask(checkTask);
}

void DecorationLogic::NotificationStartUpGrade() {
  ++upgradesRunning;
  for (auto& n : themeNotificationList) {
    if (n) n->StartUpGrade();
  }
}

void DecorationLogic::NotificationEndUpGrade() {
  // Held at zero, so an end without a matching start cannot make the count negative.
  upgradesRunning = std::max(0, upgradesRunning - 1);
  for (auto& n : themeNotificationList) {
    if (n) n->EndUpGrade();
  }
}

// The new stage is in place before the home UI is called back.
void DecorationLogic::FinishChain() {
  CheckSetRoleAndThemeData();
  InitUI(false);
  NotificationEndUpGrade();
}

void DecorationLogic::UpdateUI() {
  if (ThemeLogic* logic = curthemeLogic.Get()) logic->UpdateUI();
}

void DecorationLogic::ClearData() {
  ThemeEleRecord* rec = Record();
  if (!rec) return;
  // Changes the record alone; the current theme fields and the built stage stay until they are set
  // up again.
  for (const ThemeJson* theme : ThemeOrder()) {
    rec->Remove(theme->roleid);
    rec->Remove(theme->id);
    for (const auto& entry : theme->subeles) {
      for (const auto& need : ParseSubEleEntry(entry)) rec->Remove(need.id);
    }
  }
  rec->Save();
}

void DecorationLogic::AddStar() {
  if (ThemeEleRecord* rec = Record()) rec->RecStar(100);
  UpdateUI();
}

void DecorationLogic::SubStar() {
  if (ThemeEleRecord* rec = Record()) rec->RecStar(-100);
  UpdateUI();
}

// Keeps the resting place once, before the first move. StartUpGrade may come before OnStart, and
// reading the position later could catch it in mid-move.
void ThemeNotification::Ensure() {
  if (hasHome_) return;
  hasHome_ = true;
  home_ = Host().AnchoredPosition();
}

void ThemeNotification::OnStart() { Ensure(); }

void ThemeNotification::StartUpGrade() {
  Ensure();
  aside = true;
  glm::vec2 to = home_;
  switch (moveDir) {
    case MoveDir::None:
      Host().SetActive(false);
      return;
    case MoveDir::Up:
      to.y += moveDis;
      break;
    case MoveDir::Down:
      to.y -= moveDis;
      break;
    case MoveDir::Left:
      to.x -= moveDis;
      break;
    case MoveDir::Right:
      to.x += moveDis;
      break;
  }
  // The running tween is dropped so that two do not drive one position. The target is counted from
  // home_, so repeated starts do not add up: home y 100 with moveDis 300 upwards gives 400 each
  // time.
  engine::Tweens(GetWorld()).KillTweensOf(Host());
  engine::TweenAnchored(Host(), to, 0.5f);
}

void ThemeNotification::EndUpGrade() {
  Ensure();
  aside = false;
  if (moveDir == MoveDir::None) {
    Host().SetActive(true);
    return;
  }
  engine::Tweens(GetWorld()).KillTweensOf(Host());
  engine::TweenAnchored(Host(), home_, 0.5f);
}

void ThemeUIVisible::UpdateUI() {
  ThemeEleRecord* rec = Record();
  Host().SetActive(rec && rec->IsThemeOpen());
}

}  // namespace larder
