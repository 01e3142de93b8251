/*
 * Opens dialogs from the listed templates and tracks them in histroys, the list that opening,
 * closing, sorting and queueing all consult. ShowDialog builds a background with the dialog inside
 * it and appends it; the background takes itself out through RemoveHistroys when its close ends,
 * so a dialog still playing its close state normally counts as open. OnUpdate feeds waiting
 * requests back into ShowDialogByNickName. Closing runs callbacks that can change the history, so
 * no loop here goes on iterating over it after a close.
 */
#include "ui/dialogs/ui_dialog_mgr.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/log.h"
#include "engine/node.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_background.h"
#include "ui/ports.h"

namespace larder {
namespace {

bool StartsWith(const std::string& text, const std::string& start) { return text.starts_with(start); }

}  // namespace

// Searches the world only while no manager has claimed the singleton.
UIDialogMgr* UIDialogMgr::GetEdiorIns(engine::World& world) {
  if (UIDialogMgr* mgr = Ins()) return mgr;
  return world.FindObjectOfType<UIDialogMgr>(true);
}

void UIDialogMgr::OnCreate() { ClaimIns(*this, SingletonRule::LastWins); }

// The actions are built on the first enable and kept; OnDisable only switches them off.
void UIDialogMgr::OnEnable() {
  if (!inputActions) inputActions = std::make_unique<PlayerInputs>(GetWorld());
  inputActions->Enable();
}

void UIDialogMgr::OnDisable() {
  if (inputActions) inputActions->Disable();
}

// Matches the nickname anywhere in the name, and the first template listed wins. The result points
// into `dialogs`, so it holds only until that list changes.
const DialogTemplate* UIDialogMgr::GetDialogByNickName(const std::string& nickName) const {
  for (const auto& t : dialogs) {
    if (t.name.find(nickName) != std::string::npos) return &t;
  }
  return nullptr;
}

// Null can mean an unlisted nickname, a failed build or a dialog that has no adapter; only the
// first is logged here.
UIDialogAdapter* UIDialogMgr::ShowDialogByNickName(const std::string& nickName, const UiParams& uiParams) {
  const DialogTemplate* found = GetDialogByNickName(nickName);
  if (!found) {
    engine::Log::Warning("{}: this scene lists no dialog {}", Host().Path(), nickName);
    return nullptr;
  }
  return ShowDialog(*found, uiParams);
}

// Finds the oldest open dialog made from this template and drops entries whose background is gone.
// The index stands still after an erase, because the next entry has moved into its place.
UIDialogBackground* UIDialogMgr::OpenEntry(const std::string& templateName) {
  for (size_t i = 0; i < histroys.size();) {
    UIDialogBackground* bg = histroys[i].Get();
    if (!bg) {
      histroys.erase(histroys.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (StartsWith(bg->Host().Name(), templateName)) return bg;
    ++i;
  }
  return nullptr;
}

int UIDialogMgr::NextSortOrder() const {
  // The count keeps new dialogs above older ones while the history only grows; once earlier dialogs have
  // closed it can fall to or below a dialog still open, so a new one also goes above every open dialog that
  // has no fixed order of its own.
  int order = static_cast<int>(histroys.size()) + 10;
  // Three dialogs opened in turn get 10, 11 and 12. If the first two close, the count gives 1 + 10
  // = 11, but the one left at 12 raises the result to 13.
  for (const auto& entry : histroys) {
    UIDialogBackground* bg = entry.Get();
    if (!bg) continue;
    const UIDialogConfig* config = bg->dialog ? bg->dialog->Host().Get<UIDialogConfig>() : nullptr;
    if (config && config->sortOverride > 0) continue;
    if (const auto* canvas = bg->Host().Get<engine::Canvas>()) order = std::max(order, canvas->sortOrder + 1);
  }
  return order;
}

UIDialogAdapter* UIDialogMgr::ShowDialog(const DialogTemplate& dialogTemplate, const UiParams& uiParams) {
  // A second open of the same dialog returns the adapter already there; the new uiParams are
  // dropped.
  if (UIDialogBackground* open = OpenEntry(dialogTemplate.name)) return open->dialogAdapter.Get();
  engine::Node* folder = dialogFolder ? dialogFolder.Get() : &Host();
  if (!backgroundTemplate || !dialogTemplate.build) return nullptr;
  engine::World& world = GetWorld();
  engine::Node& bgNode = world.Instantiate(*folder, backgroundTemplate, "background");
  auto* background = bgNode.Get<UIDialogBackground>();
  if (!background) {
    world.Destroy(bgNode);
    return nullptr;
  }
  engine::Node& parent = background->panel ? *background->panel : bgNode;
  engine::Node& copy = world.Instantiate(parent, dialogTemplate.build, dialogTemplate.name + "(Clone)");
  auto* dialog = copy.Get<UIDialog>();
  // A built node without a UIDialog gets a plain one, so SetUpDialog has a dialog to link.
  if (!dialog) dialog = &copy.Add<UIDialog>();
  engine::Ref<UIDialogAdapter> adapter(copy.Get<UIDialogAdapter>());
  // Parameters reach the adapter before the dialog enters the history and before the show
  // listeners hear of it.
  if (adapter) adapter->OnInitParam(uiParams);
  background->SetUpDialog(*dialog, adapter.Get());
  if (auto* canvas = bgNode.Get<engine::Canvas>()) {
    const auto* config = copy.Get<UIDialogConfig>();
    if (config && config->sortOverride > 0) {
      canvas->overrideSorting = true;
      canvas->sortOrder = config->sortOverride;
    } else {
      // Asked before the new background joins the history, so neither the count nor the comparison
      // includes it.
      canvas->sortOrder = NextSortOrder();
    }
  }
  // Entered before the listeners run, so one that calls HasDialogByNickName already finds the new
  // dialog.
  histroys.emplace_back(background);
  showListeners.Invoke(copy.Name());
  return adapter.Get();
}

// An unlisted nickname also gives null, with nothing queued and no warning.
UIDialogAdapter* UIDialogMgr::ShowOrQueueDialog(const std::string& nickName, const UiParams& uiParams) {
  const DialogTemplate* found = GetDialogByNickName(nickName);
  if (!found) return nullptr;
  if (OpenEntry(found->name)) {
    showingCache.push_back({nickName, uiParams, true});
    return nullptr;
  }
  return ShowDialog(*found, uiParams);
}

void UIDialogMgr::QueueDialog(const std::string& nickName, const UiParams& uiParams) {
  showingCache.push_back({nickName, uiParams, false});
}

bool UIDialogMgr::HasDialogByNickName(const std::string& name) const {
  return std::any_of(histroys.begin(), histroys.end(),
                     [&](const auto& bg) { return bg && StartsWith(bg->Host().Name(), name); });
}

void UIDialogMgr::CloseThrough(UIDialogBackground& background) {
  // The dialog's own road, as its close button takes it: the closing hooks and the close action run, and with
  // them the end of a queued pop-up's task.
  engine::Ref<UIDialogBackground> bg(&background);
  if (UIDialogAdapter* adapter = background.dialogAdapter.Get()) {
    adapter->CloseDialog();
  } else if (UIDialog* dialog = background.dialog.Get()) {
    dialog->CloseDialog();
  }
  // Closes directly if neither road has begun the close; the Ref covers a background destroyed on
  // the way.
  if (bg && !bg->Closing()) bg->Close();
}

// Closes the newest dialog still alive. It returns straight after, since the close may erase from
// histroys and invalidate the iterators.
void UIDialogMgr::CloseDialog() {
  for (const auto& shown : std::ranges::reverse_view(histroys)) {
    if (UIDialogBackground* bg = shown.Get()) {
      CloseThrough(*bg);
      return;
    }
  }
}

void UIDialogMgr::CloseDialog(UIDialog& dialog) {
  if (auto* bg = dialog.Host().GetInParents<UIDialogBackground>()) CloseThrough(*bg);
}

// The oldest dialog whose name starts with `name` is closed, and no other.
void UIDialogMgr::CloseDialog(const std::string& name) {
  for (const auto& entry : histroys) {
    if (UIDialogBackground* bg = entry.Get(); bg && StartsWith(bg->Host().Name(), name)) {
      CloseThrough(*bg);
      return;
    }
  }
}

void UIDialogMgr::CloseAllDialog() {
  // Works from a snapshot, because closes erase from histroys and hooks may add to it.
  const auto open = histroys;
  for (const auto& entry : open) {
    if (UIDialogBackground* bg = entry.Get(); bg && !bg->IsDestroying()) CloseThrough(*bg);
  }
  // A closing hook may open the next dialog (a reward, the next step): that one stays in the history.
  std::erase_if(histroys, [&](const auto& entry) {
    // Everything in the snapshot leaves the history now, even while its close state still plays,
    // so HasDialogs stops counting it at once.
    return !entry || std::any_of(open.begin(), open.end(), [&](const auto& was) { return was.Get() == entry.Get(); });
  });
}

void UIDialogMgr::MoveAllDialogToCache() {
  engine::Node* folder = dialogFolder ? dialogFolder.Get() : &Host();
  // Gathers backgrounds from the folder, not the history, so those CloseAllDialog has dropped but
  // that are still closing are hidden too. Hidden dialogs keep their history entries and still
  // count as open.
  for (UIDialogBackground* bg : folder->GetAllInChildren<UIDialogBackground>(true)) {
    if (bg->IsDestroying()) continue;
    bglist.emplace_back(bg);
    bg->Hide();
  }
}

void UIDialogMgr::MoveAllDialogDisPlay() {
  // The list is emptied before any dialog returns, so one hidden again meanwhile goes into a fresh
  // list.
  const auto list = bglist;
  bglist.clear();
  for (const auto& entry : list) {
    if (UIDialogBackground* bg = entry.Get()) {
      bg->Display();
      engine::Layout::Rebuild(bg->Host());
    }
  }
}

GameObjectEvent<>& UIDialogMgr::GetOnEmptyEvent() {
  if (!_OnEmptyEvent) _OnEmptyEvent = std::make_unique<GameObjectEvent<>>();
  return *_OnEmptyEvent;
}

void UIDialogMgr::RemoveHistroys(UIDialogBackground& background) {
  std::erase_if(histroys, [&](const auto& bg) { return bg.Get() == &background; });
  // Tests the history as it now stands, not whether an entry was erased. After CloseAllDialog,
  // each background that ends later while the history is empty fires the event again.
  if (histroys.empty()) GetOnEmptyEvent().Invoke();
}

std::vector<std::string> UIDialogMgr::OpenNicknames() const {
  std::vector<std::string> out;
  for (const auto& bg : histroys) {
    // The nickname is the first four characters: "0003 SettingDialog(Clone)_背景" gives "0003".
    if (bg && !bg->IsDestroying()) out.push_back(bg->Host().Name().substr(0, 4));
  }
  return out;
}

void UIDialogMgr::OnUpdate() {
  // Opens at most one request a frame. Those not ready are passed over, so a later request may
  // overtake one still waiting for its own kind to close.
  for (auto it = showingCache.begin(); it != showingCache.end(); ++it) {
    bool ready = histroys.empty();
    if (it->afterSame) {
      const DialogTemplate* found = GetDialogByNickName(it->uiname);
      // An unlisted nickname counts as ready, so its request leaves the queue with a warning
      // instead of waiting for ever.
      ready = !found || !OpenEntry(found->name);
    }
    if (!ready) continue;
    // Taken out of the queue before it is shown, since opening runs listeners that may queue more
    // and invalidate the iterator.
    CacheUi request = std::move(*it);
    showingCache.erase(it);
    ShowDialogByNickName(request.uiname, request.uiparams);
    break;
  }
  if (inputActions && UiPorts::Of(GetWorld()).IsDebug() && inputActions->Player().Debug.WasPressedThisFrame() &&
      !HasDialogByNickName("9000")) {
    ShowDialogByNickName("9000", {});
  }
}

}  // namespace larder
