/*
 * Turns captured messages into rows under the scroll content. At start it builds rows from the
 * stored messages and then subscribes to new ones, which wait in a queue until the next update.
 * Filters and the search discard all rows and build them again from the capture's lists. Both the
 * rebuild and the clear must also empty the queue, since it holds messages the capture has already
 * stored.
 */
#include "devtools/logview/game_log_dialog.h"

#include "devtools/logview/log_slot.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/node.h"

namespace larder {

engine::Node* GameLogDialog::Content() const {
  engine::ScrollRect* scroll = scrollRect.Get();
  return scroll ? scroll->content.Get() : nullptr;
}

void GameLogDialog::OnStart() {
  GameLogSerivce* service = GameLogSerivce::Ins();
  // Without a capture the viewer opens empty and stays so.
  if (!service) return;
  Rebuild(service->GetLogs(), false);
  engine::Ref<GameLogDialog> self(this);
  service->GetOnLogChangeEvent().AddListener(*this, [self](const LogPack& pack) {
    if (GameLogDialog* d = self.Get()) d->arrived_.push_back(pack);
  });
}

void GameLogDialog::OnDestroy() {
  if (GameLogSerivce* service = GameLogSerivce::Ins()) service->GetOnLogChangeEvent().RemoveListener(Host());
}

void GameLogDialog::OnUpdate() {
  if (arrived_.empty()) return;
  std::vector<LogPack> packs;
  // The queue is emptied by the swap before rows are made. A message logged while a row is being
  // built then lands in the fresh queue and waits a frame, instead of growing the vector under the
  // loop.
  packs.swap(arrived_);
  for (const LogPack& pack : packs) AddRow(pack);
}

void GameLogDialog::AddRow(const LogPack& pack) {
  engine::Node* content = Content();
  if (!content || !logSlot) return;
  engine::Node& row = GetWorld().Instantiate(*content, logSlot, "LogSlot");
  // Packs arrive oldest first, so putting each row at the front turns A, B, C into C, B, A.
  row.SetAsFirstSibling();
  if (auto* slot = row.Get<LogSlot>()) slot->ShowLog(pack);
}

std::vector<LogSlot*> GameLogDialog::Rows() const {
  std::vector<LogSlot*> out;
  engine::Node* content = Content();
  if (!content) return out;
  for (const auto& child : content->Children()) {
    // Rows marked for destruction can still be among the children after a rebuild, and must not be
    // counted as shown.
    if (child->IsDestroying()) continue;
    if (auto* slot = child->Get<LogSlot>()) out.push_back(slot);
  }
  return out;
}

void GameLogDialog::Rebuild(const std::deque<LogPack>& packs, bool useKey) {
  if (engine::Node* content = Content()) GetWorld().DestroyChildren(*content);
  // Queued packs are already in the capture's list, so keeping them would show them twice.
  arrived_.clear();
  for (const LogPack& pack : packs) {
    // A plain, case-sensitive substring test on the message, not on the trace: the key "ad" keeps
    // "load done" but not "Ad ready". An empty key keeps every pack.
    if (useKey && !key.empty() && pack.logString.find(key) == std::string::npos) continue;
    AddRow(pack);
  }
}

void GameLogDialog::ShowAll() {
  if (GameLogSerivce* service = GameLogSerivce::Ins()) Rebuild(service->GetLogs(), true);
}

void GameLogDialog::ShowW() {
  if (GameLogSerivce* service = GameLogSerivce::Ins()) Rebuild(service->GetLogs(engine::LogType::Warning), true);
}

void GameLogDialog::ShowE() {
  if (GameLogSerivce* service = GameLogSerivce::Ins()) Rebuild(service->GetLogs(engine::LogType::Error), true);
}

void GameLogDialog::UpdateSearch(const std::string& text) {
  // The key stays set, so ShowW and ShowE apply it too. The search itself goes back to all kinds.
  key = text;
  ShowAll();
}

void GameLogDialog::Clear() {
  if (GameLogSerivce* service = GameLogSerivce::Ins()) service->Clear();
  if (engine::Node* content = Content()) GetWorld().DestroyChildren(*content);
  // Otherwise messages just cleared would come back as rows on the next update.
  arrived_.clear();
}

void GameLogDialog::ChangeBG() {
  if (engine::Node* b = bg.Get()) b->SetActive(!b->ActiveSelf());
}

void GameLogDialog::MaskLock() {
  if (engine::Graphic* m = mask.Get()) m->raycastTarget = !m->raycastTarget;
}

void GameLogDialog::CloseDialog() {
  if (GameLogSerivce* service = GameLogSerivce::Ins()) {
    service->CloseLogs();
  } else {
    GetWorld().Destroy(Host());
  }
}

}  // namespace larder
