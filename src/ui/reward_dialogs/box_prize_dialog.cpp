/*
 * Carries the chest dialog from queueing to payout. An open packs the rewards and a shared request
 * into the dialog's parameters, and initialisation takes them out again and lays one empty shell
 * per reward. Later the animation event sends a cell flying to each shell. The claim, a close by
 * another road and a completed video all go through the request's done flag, so the first of them
 * settles the chest and the others do nothing.
 */
#include "ui/reward_dialogs/box_prize_dialog.h"

#include "data/ports.h"
#include "data/records/record_env.h"
#include "framework/extensions/game_extensions.h"
#include "framework/extensions/transform_extensions.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/effects/ui_move_curve_effect.h"
#include "ui/ports.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/sound/sound_tables.h"
#include "ui/sound/sound_tools.h"

namespace larder {
namespace {

// The two labels are shared state and stay set afterwards, so both payout paths set them right
// before their grant.
void TagSources() {
  AnalyticsSources::coinGet = BoxPrizeDialog::kSource;
  AnalyticsSources::propGet = BoxPrizeDialog::kSource;
}

}  // namespace

// Returns null without a dialog manager, and then the rewards and the action are dropped unused.
BoxPrizeDialog* BoxPrizeDialog::Open(std::vector<Tol> rewards, std::function<void()> OnDialogCloseAction,
                                     bool granted) {
  UIDialogMgr* mgr = UIDialogMgr::Ins();
  if (!mgr) return nullptr;
  auto request = std::make_shared<PrizeRequest>();
  // Copied, because the list itself is moved into parameter 0 below.
  request->tols = rewards;
  request->onClose = std::move(OnDialogCloseAction);
  request->granted = granted;
  return dynamic_cast<BoxPrizeDialog*>(mgr->ShowOrQueueDialog(kNickName, {std::move(rewards), std::move(request)}));
}

// Parameter 0 is the list and parameter 1 the request, in the order Open passes them. A missing
// request leaves the default one, so request_ is not null for the click handlers.
void BoxPrizeDialog::OnInitParam(const UiParams& uiParams) {
  if (const auto* request = ParamAt<PrizeRequestPtr>(uiParams, 1); request && *request) request_ = *request;
  const auto* list = ParamAt<std::vector<Tol>>(uiParams, 0);
  tols = list ? *list : std::vector<Tol>{};
}

void BoxPrizeDialog::OnInitUI() {
  engine::Node* parent = layout.Get();
  if (!parent || !itemShellPrefab) return;
  TransformExtensions::ClearChilds(*parent);
  shells.clear();
  for (const auto& tol : tols) {
    // PlayItemAnimation must skip the same entries, as it counts shells by this rule.
    if (tol.id.empty()) continue;
    engine::Node& shell = GetWorld().Instantiate(*parent, itemShellPrefab, "shell");
    shell.SetActive(true);
    shells.emplace_back(&shell);
  }
}

void BoxPrizeDialog::PlayItemAnimation() {
  if (GameSoundData* level = GameSoundData::Ins()) {
    SoundTools::Play(level->boxEffect);
  } else if (SoundMgr* ui = SoundMgr::Ins()) {
    SoundTools::Play(ui->starStart);
  }
  engine::Ref<BoxPrizeDialog> self(this);
  size_t shell = 0;
  for (size_t i = 0; i < tols.size(); ++i) {
    if (tols[i].id.empty()) continue;
    const Tol tol = tols[i];
    // The delay counts list positions and the target counts shells: with coin, an empty id and a
    // prop, the prop starts at 0.5 s (i = 2) but flies to shell 1.
    const size_t target = shell++;
    GameExtensions::StartDelayAction(*this, 0.25f * static_cast<float>(i), [self, tol, target] {
      BoxPrizeDialog* dialog = self.Get();
      if (!dialog || !dialog->effectLayout || !dialog->itemTolPrefab || target >= dialog->shells.size()) return;
      engine::Node& cell = dialog->GetWorld().Instantiate(*dialog->effectLayout, dialog->itemTolPrefab, "item");
      // Kept inactive until its reward, start position and target are set.
      cell.SetActive(false);
      if (auto* item = cell.GetInChildren<UIItemTol>(true)) item->UpdateUI(tol);
      if (dialog->boxPos) cell.SetWorldPosition(dialog->boxPos->WorldPosition());
      if (auto* move = cell.GetInChildren<UIMoveCurveEffect>(true)) move->moveToTarget = dialog->shells[target];
      cell.SetActive(true);
    });
  }
}

void BoxPrizeDialog::OnButtonClick() {
  if (request_->done) return;
  // Set before closing, because OnDialogClosing leads back here. From CloseDialog on, the local
  // copies are used instead of the dialog's members.
  request_->done = true;
  PrizeRequestPtr request = request_;
  const std::vector<Tol> granted = tols;
  CloseDialog();
  if (!request->granted) {
    TagSources();
    GrantRewards(granted);
  }
  if (request->onClose) request->onClose();
}

void BoxPrizeDialog::OnAdClick() {
  PrizeRequestPtr request = request_;
  if (request->done || request->videoAsked) return;
  RewardedVideoPort* video = UiPorts::Of(GetWorld()).Video();
  const std::string placement = adapter ? adapter->eventPage : std::string();
  if (!video || !video->HasAD(placement)) return;
  request->videoAsked = true;
  // The callbacks come on a later frame, when the dialog may be gone, so everything they need is
  // captured now.
  engine::Ref<BoxPrizeDialog> self(this);
  std::function<void()> skipInterstitial = UiPorts::Of(GetWorld()).skipLevelInterstitial;
  const std::vector<Tol> granted = tols;
  auto complete = [request, self, granted, skipInterstitial] {
    if (request->done) return;
    request->done = true;
    if (skipInterstitial) skipInterstitial();
    TagSources();
    {
      // The claim and the video's extra reach the disk as one.
      SaveGroup saves;
      GrantRewards(granted);
      // For a reward of 50 this makes 100 when nothing was granted before; with a caller that
      // granted already, the single grant above adds 50 to its 50.
      if (!request->granted) GrantRewards(granted);
    }
    if (self) self->CloseDialog();
    if (request->onClose) request->onClose();
  };
  // A failed video clears the flag, so the player can ask again.
  video->ShowVideo(placement, std::move(complete), [request] { request->videoAsked = false; });
}

}  // namespace larder
