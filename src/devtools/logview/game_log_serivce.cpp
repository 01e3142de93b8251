/*
 * Listens to the engine log and stores each message twice, in the overall list and in the list of
 * its kind, before telling subscribers. Only the instance that won the singleton claim registers,
 * so creation must come before enabling. The viewer is made on demand under the service's canvas,
 * or under the service's own node when no canvas is set, and showing, checking and closing all
 * pick the holder the same way.
 */
#include "devtools/logview/game_log_serivce.h"

#include <fmt/format.h>

#include "devtools/logview/game_log_dialog.h"
#include "engine/canvas/canvas.h"
#include "engine/world.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_mgr.h"

namespace larder {
namespace {

void Push(std::deque<LogPack>& list, const LogPack& pack, int maxLength) {
  // The oldest go first: with a limit of 500 the 501st message pushes out the first. The loop also
  // trims a list that is several entries too long after maxLength was lowered.
  list.push_back(pack);
  while (static_cast<int>(list.size()) > maxLength) list.pop_front();
}

}  // namespace

void GameLogSerivce::OnCreate() { ClaimIns(*this, SingletonRule::FirstWins); }

void GameLogSerivce::OnEnable() {
  // The first test stops a second registration, which would capture every message twice; the
  // second keeps a duplicate service from listening.
  if (listener_ >= 0 || Ins() != this) return;
  engine::Ref<GameLogSerivce> self(this);
  listener_ =
      engine::Log::AddListener([self](engine::LogType type, const std::string& message, const std::string& trace) {
        if (GameLogSerivce* s = self.Get()) s->Capture(type, message, trace);
      });
}

void GameLogSerivce::OnDisable() {
  if (listener_ < 0) return;
  engine::Log::RemoveListener(listener_);
  // Back to -1, so that a second call does nothing and a later enable can register again.
  listener_ = -1;
}

void GameLogSerivce::OnDestroy() {
  // Harmless if the service was already disabled, since the listener number is then negative.
  OnDisable();
  ReleaseIns(*this);
}

void GameLogSerivce::Capture(engine::LogType type, const std::string& message, const std::string& trace) {
  // A listener of the change event that logs must not come back in here.
  if (capturing_) return;
  // Stays set until the subscribers have returned. Messages they log meanwhile are not stored.
  capturing_ = true;
  const engine::LocalTime now = GetWorld().Clock().Now();
  // Each part is padded to two digits, so 9:05:07 is kept as "09:05:07".
  LogPack pack{fmt::format("{:02}:{:02}:{:02}", now.Hour(), now.Minute(), now.Second()), message, trace, type};
  Push(logList, pack, maxLength);
  // The limit applies to each kind separately, so a warning can still be here after newer messages
  // of other kinds have pushed it out of the overall list.
  Push(logMap[type], pack, maxLength);
  // Comes after both stores, so a subscriber that reads the lists finds the new message in them.
  onLogChange_.Invoke(pack);
  capturing_ = false;
}

void GameLogSerivce::Clear() {
  // Raises no event; an open viewer has to remove its rows itself.
  logList.clear();
  logMap.clear();
}

bool GameLogSerivce::IsShowing() const {
  const engine::Node* holder = canvas ? &canvas->Host() : &Host();
  for (const GameLogDialog* viewer : holder->GetAllInChildren<GameLogDialog>(true)) {
    // A viewer already on its way out does not count, so ShowLogs can open a new one straight
    // after CloseLogs.
    if (!viewer->IsDestroying()) return true;
  }
  return false;
}

void GameLogSerivce::ShowLogs() {
  if (IsShowing()) return;
  engine::Node& holder = canvas ? canvas->Host() : Host();
  // The viewer's template is the one the scene's dialog list registers under its nickname; without a dialog
  // manager the viewer's own.
  engine::Template build = BuildGameLogDialog;
  if (UIDialogMgr* dialogs = UIDialogMgr::Ins()) {
    if (const DialogTemplate* found = dialogs->GetDialogByNickName(kViewerNickName)) build = found->build;
  }
  engine::Node& viewer = GetWorld().Instantiate(holder, build, "9002 GameLogDialog");
  // A template may ask for its own place among the canvases.
  const UIDialogConfig* config = viewer.Get<UIDialogConfig>();
  // An override of 0 or less leaves the canvas at its present order.
  if (canvas && config && config->sortOverride > 0) canvas->sortOrder = config->sortOverride;
}

void GameLogSerivce::CloseLogs() {
  engine::Node& holder = canvas ? canvas->Host() : Host();
  for (GameLogDialog* viewer : holder.GetAllInChildren<GameLogDialog>(true)) GetWorld().Destroy(viewer->Host());
}

void BuildGameLogSerivce(engine::Node& root) {
  auto& service = root.Add<GameLogSerivce>();
  engine::Node& canvasNode = root.AddChild("LogCanvas");
  canvasNode.EnableRect();
  auto& canvas = canvasNode.Add<engine::Canvas>();
  // Above the dialogs, the tips and the stand-ins' cards.
  canvas.sortOrder = 2000;
  service.canvas = &canvas;
}

}  // namespace larder
