/*
 * Takes one dialog's background from set-up to removal. SetUpDialog links it with the dialog copy
 * and its adapter; OnStart then plays the open state or, without one, goes straight to
 * OnShowFinish. Close blocks input and plays the close state, and Destroy ends it all, at once
 * when there is no such state. Callbacks run on the way may destroy the background itself, so
 * OnShowFinish and Destroy hold a Ref to it and test that again afterwards.
 */
#include "ui/dialogs/ui_dialog_background.h"

#include "engine/anim/alpha_group.h"
#include "engine/node.h"
#include "engine/world.h"
#include "framework/extensions/game_extensions.h"
#include "ui/dialogs/ui_dialog.h"
#include "ui/dialogs/ui_dialog_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder {

void UIDialogBackground::PlayAnimation(const std::string& state) {
  lastAnimation = state;
  if (engine::Animator* a = animator.Get()) a->Play(state);
}

void UIDialogBackground::OnStart() {
  UIDialog* d = dialog.Get();
  // A dialog closed before its first frame goes on closing rather than opening.
  if (!d || closing_) return;
  const char* open = UIDialog::OpenState(d->dialogInType);
  if (!*open || !animator || !animator->HasState(open)) {
    // Without an open animation the dialog stands there at once.
    for (engine::Node* n : {panel.Get(), backImage ? &backImage->Host() : nullptr}) {
      if (auto* group = n ? n->Get<engine::AlphaGroup>() : nullptr) group->SetAlpha(1);
    }
    OnShowFinish();
  } else {
    PlayAnimation(open);
  }
  // OnShowFinish runs listeners that may have destroyed the dialog, so the pointer is read afresh.
  d = dialog.Get();
  if (!d) return;
  if (buttonPopDelay > 0 && d->popButtonEnable) {
    d->OnInitPopButton();
    engine::Ref<UIDialog> ref(d);
    const float delay = buttonPopDelay;
    // The action holds a Ref and its own copy of the delay, so it does nothing if the dialog is
    // gone by then.
    GameExtensions::StartDelayAction(*this, delay, [ref, delay] {
      if (ref) ref->OnPopButton(delay);
    });
  }
  if (d->playPopSound) {
    if (!d->soundName.empty()) {
      SoundTools::Play(d->soundName);
    } else if (SoundMgr* table = SoundMgr::Ins()) {
      SoundTools::Play(table->dialogPop);
    }
  }
}

void UIDialogBackground::OnShowFinish() {
  engine::Ref<UIDialogBackground> self(this);
  OnShowEvent.Invoke();
  if (self && dialog) dialog->OnDialogShowFinish();
}

void UIDialogBackground::SetUpDialog(UIDialog& copy, UIDialogAdapter* adapter) {
  dialog = &copy;
  copy.background = this;
  dialogAdapter = adapter;
  // The manager finds open dialogs by the start of this name, so the copy's name must come first:
  // "0003 SettingDialog(Clone)_背景" still begins with "0003".
  Host().SetName(copy.Host().Name() + "_背景");
  if (panel && copy.Host().Parent() != panel.Get()) copy.Host().SetParent(panel.Get(), false);
  if (copy.hideBackground) HideBackGround();
}

void UIDialogBackground::HideBackGround() {
  if (engine::Graphic* image = backImage.Get()) image->SetEnabled(false);
}

void UIDialogBackground::BlockInput() {
  // A closing dialog swallows every press, so a second tap can neither reach its buttons nor fall through.
  engine::Node& blocker = Host().AddUiChild("input_blocker");
  blocker.Add<engine::Graphic>();
  blocker.SetAsLastSibling();
}

void UIDialogBackground::Close() {
  if (closing_) return;
  closing_ = true;
  BlockInput();
  const char* state = dialog ? UIDialog::CloseState(dialog->dialogOutType) : "";
  // A missing close state would leave the dialog in the history for good, so it goes at once.
  if (!*state || !animator || !animator->HasState(state)) {
    Destroy();
    return;
  }
  PlayAnimation(state);
}

void UIDialogBackground::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  closing_ = true;
  engine::Ref<UIDialogBackground> self(this);
  // Kept now because the close listeners at the end need the name even if the background is gone
  // by then.
  const std::string name = Host().Name();
  // Leaves the history before the close callbacks run, so one that asks for open dialogs no longer
  // finds this one. If it was the last, the empty event fires here, ahead of them.
  if (UIDialogMgr* mgr = UIDialogMgr::Ins()) mgr->RemoveHistroys(*this);
  if (!self) return;
  engine::Ref<UIDialogAdapter> adapter = dialogAdapter;
  if (adapter) adapter->OnDialogCloseFinish();
  if (adapter && adapter->OnCloseFinishAction) {
    // Calls a copy, so the function outlives the adapter should the action destroy it.
    auto action = adapter->OnCloseFinishAction;
    action();
  }
  if (self && dialog && dialog->OnDialogCloseFinishAction) {
    auto action = dialog->OnDialogCloseFinishAction;
    action();
  }
  if (self) OnHideEvent.Invoke();
  if (UIDialogMgr* mgr = UIDialogMgr::Ins()) mgr->closeListeners.Invoke(name);
  if (self) GetWorld().Destroy(Host());
}

void UIDialogBackground::Hide() {
  if (engine::Graphic* image = backImage.Get()) imageColor = image->color;
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
  Host().SetActive(false);
}

// Undoes Hide and plays the last state again; a background that has played none just reappears.
void UIDialogBackground::Display() {
  Host().SetActive(true);
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  if (engine::Graphic* image = backImage.Get()) image->color = imageColor;
  if (!lastAnimation.empty()) PlayAnimation(lastAnimation);
}

}  // namespace larder
