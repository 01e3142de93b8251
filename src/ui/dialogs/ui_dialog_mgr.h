// The scene's dialog manager: opens a dialog by its four-digit nickname over a fresh background, keeps the
// history of open dialogs (which the level timer, the tutorials and the pop-up queue ask before they act) and
// announces when it empties, queues opens, and hides and shows all dialogs together. One per scene, on the UI
// canvas; the last one made serves.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/world.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"
#include "framework/input/player_inputs.h"
#include "ui/dialogs/ui_params.h"

namespace larder {

class UIDialog;
class UIDialogAdapter;
class UIDialogBackground;

// A dialog the manager can open: its name (beginning with its nickname, "0003 SettingDialog") and the function
// that builds it.
struct DialogTemplate {
  std::string name;
  engine::Template build;
};

class UIDialogMgr : public engine::Component, public Singleton<UIDialogMgr> {
 public:
  struct CacheUi {
    std::string uiname;
    UiParams uiparams;
    // Waits only until no dialog of the same nickname is open, instead of until none at all is.
    bool afterSame = false;
  };

  engine::Template backgroundTemplate;
  engine::Ref<engine::Node> dialogFolder;
  std::vector<DialogTemplate> dialogs;
  std::vector<engine::Ref<UIDialogBackground>> histroys;
  std::vector<engine::Ref<UIDialogBackground>> bglist;
  std::deque<CacheUi> showingCache;
  GameObjectEvent<std::string> showListeners;
  GameObjectEvent<std::string> closeListeners;

  static UIDialogMgr* GetEdiorIns(engine::World& world);

  UIDialogAdapter* ShowDialogByNickName(const std::string& nickName, const UiParams& uiParams = {});
  UIDialogAdapter* ShowDialog(const DialogTemplate& dialogTemplate, const UiParams& uiParams);
  // Opens now when no dialog of this nickname is open, else queues the request behind it; null when queued.
  UIDialogAdapter* ShowOrQueueDialog(const std::string& nickName, const UiParams& uiParams);
  // Waits in the queue until no dialog is open.
  void QueueDialog(const std::string& nickName, const UiParams& uiParams);
  const DialogTemplate* GetDialogByNickName(const std::string& nickName) const;
  bool HasDialogByNickName(const std::string& name) const;
  bool HasDialogs() const { return !histroys.empty(); }
  bool HasCacheDialogs() const { return !showingCache.empty(); }
  // Each close takes the dialog's own road (its adapter's CloseDialog), as its close button would.
  void CloseDialog();
  void CloseDialog(UIDialog& dialog);
  void CloseDialog(const std::string& name);
  void CloseAllDialog();
  void MoveAllDialogToCache();
  void MoveAllDialogDisPlay();
  GameObjectEvent<>& GetOnEmptyEvent();
  void RemoveHistroys(UIDialogBackground& background);
  // The nicknames of the open dialogs, oldest first.
  std::vector<std::string> OpenNicknames() const;

  // Opens `nickName` and casts the dialog that comes back; null when none or another class did.
  template <class T>
  static T* Open(const std::string& nickName, const UiParams& params = {});

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnDestroy() override { ReleaseIns(*this); }

 private:
  UIDialogBackground* OpenEntry(const std::string& templateName);
  void CloseThrough(UIDialogBackground& background);
  int NextSortOrder() const;
  std::unique_ptr<GameObjectEvent<>> _OnEmptyEvent;
  std::unique_ptr<PlayerInputs> inputActions;
};

template <class T>
T* UIDialogMgr::Open(const std::string& nickName, const UiParams& params) {
  UIDialogMgr* mgr = Ins();
  return mgr ? dynamic_cast<T*>(mgr->ShowDialogByNickName(nickName, params)) : nullptr;
}

}  // namespace larder
