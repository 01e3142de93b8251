/*
 * Shows a reward list and runs the caller's action after a claim or a doubling video. The public
 * opens differ in the options they put on a request, and Show queues the dialog with that request
 * and its list. Initialisation unpacks chests, merges equal items into cells and starts the
 * entrance animation, whose event brings up the video button. Claim and video share the request's
 * done flag, so the action runs once, and the video path is the one that grants.
 */
#include "ui/reward_dialogs/prize_dialog_multiple.h"

#include <algorithm>

#include "data/config/key_words.h"
#include "data/config/rows/tol_pack_json.h"
#include "engine/log.h"
#include "framework/extensions/game_extensions.h"
#include "framework/extensions/transform_extensions.h"
#include "ui/buttons/ui_ad_button_block_adapter.h"
#include "ui/buttons/ui_button.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/ports.h"
#include "ui/rewards/ui_item_tol.h"
#include "ui/states/animator_clip.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

// Matches by prefix, so whatever follows the key word in the id makes no difference here.
bool IsBox(const std::string& id) { return id.starts_with(KeyWords::ItemBox); }

void SetPlacement(UIButton* button, const std::string& placement) {
  if (!button) return;
  if (auto* a = button->Host().Get<UIADButtoBlockAdapter>()) a->eventPage = placement;
}

}  // namespace

// The request must not be null. Its list is copied out first, because the request is moved away in
// the call that also passes the list.
PrizeDialogMultiple* PrizeDialogMultiple::Show(PrizeRequestPtr request) {
  UIDialogMgr* mgr = UIDialogMgr::Ins();
  if (!mgr) return nullptr;
  const std::vector<Tol> list = request->tols;
  return dynamic_cast<PrizeDialogMultiple*>(mgr->ShowOrQueueDialog(kNickName, {list, std::move(request)}));
}

PrizeDialogMultiple* PrizeDialogMultiple::Open(std::vector<Tol> rewards, bool showAdButton,
                                               std::function<void()> OnCloseAction) {
  auto request = std::make_shared<PrizeRequest>();
  request->tols = std::move(rewards);
  request->showAdButton = showAdButton;
  request->onClose = std::move(OnCloseAction);
  return Show(std::move(request));
}

// The two placements serve different steps: showbutton goes onto the buttons when they appear,
// eventPage is the one the video is requested with.
PrizeDialogMultiple* PrizeDialogMultiple::OpenAd(std::vector<Tol> rewards, const std::string& showbutton,
                                                 const std::string& eventPage, bool hasExtra,
                                                 std::function<void()> OnCloseAction) {
  auto request = std::make_shared<PrizeRequest>();
  request->tols = std::move(rewards);
  request->showAdButton = true;
  request->showButtonEvent = showbutton;
  request->eventPage = eventPage;
  request->hasExtraTol = hasExtra;
  request->onClose = std::move(OnCloseAction);
  return Show(std::move(request));
}

// Leaves the close action empty; the claim and the video test for that before calling it.
PrizeDialogMultiple* PrizeDialogMultiple::OpenPass(std::vector<Tol> rewards, bool showAdButton,
                                                   const std::string& eventPage) {
  auto request = std::make_shared<PrizeRequest>();
  request->tols = std::move(rewards);
  request->showAdButton = showAdButton;
  request->isPassDialog = true;
  request->eventPage = eventPage;
  return Show(std::move(request));
}

void PrizeDialogMultiple::OnInitParam(const UiParams& uiParams) {
  if (const auto* request = ParamAt<PrizeRequestPtr>(uiParams, 1); request && *request) request_ = *request;
  // Rebuilt flat: chests are replaced by their contents, so the display and the video's grant both
  // work on the same unpacked list.
  tols.clear();
  if (const auto* list = ParamAt<std::vector<Tol>>(uiParams, 0)) {
    for (const auto& tol : *list) {
      if (tol.id.empty()) continue;
      if (!IsBox(tol.id)) {
        tols.push_back(tol);
        continue;
      }
      // A chest yields its pack's contents once, whatever its amount; a chest without a pack yields nothing.
      if (const TolPackJson* pack = TolPackJson::GetTolPackJson(tol.id)) {
        for (const auto& entry : pack->tol) {
          if (!entry.id.empty()) tols.push_back(entry);
        }
      }
    }
  }
  hasExtraADTol = request_->hasExtraTol;
  if (hasExtraADTol) {
    static constexpr std::string_view kBoosters[] = {KeyWords::Item_Search, KeyWords::Item_Change,
                                                     KeyWords::Item_Frozen, KeyWords::Item_Refresh};
    // Drawn now rather than after the video, so the booster shown in the cell is the one OnADClick
    // adds. The 4 is the length of kBoosters, and the two must change together.
    extra = {std::string(kBoosters[GetWorld().Rng().Range(0, 4)]), 1, 0};
    if (UIItemTol* cell = extraTol.Get()) cell->UpdateUI(extra);
  }
}

std::vector<PrizeDialogMultiple::Tols> PrizeDialogMultiple::Groups() const {
  std::vector<Tols> groups;
  for (const auto& tol : tols) {
    if (tol.id.empty()) continue;
    // Amounts and durations of one item stay apart: for an id "x", entries with sm 2, time 30 and
    // sm 3 give a group "xn" of two and a group "xt" of one.
    const std::string key = tol.id + (tol.sm > 0 ? "n" : tol.time > 0 ? "t" : "");
    auto it = std::find_if(groups.begin(), groups.end(), [&](const Tols& g) { return g.id == key; });
    if (it == groups.end()) {
      groups.push_back({key, {tol}});
    } else {
      it->ts.push_back(tol);
    }
  }
  return groups;
}

void PrizeDialogMultiple::OnInitUI() {
  // A list of nothing (a chest without a pack) has nothing to show or grant: it goes on as if claimed.
  if (tols.empty()) {
    OnRecClick();
    return;
  }
  if (engine::Node* parent = layout.Get(); parent && itemTolPrefab) {
    TransformExtensions::ClearChilds(*parent);
    for (const Tols& group : Groups()) {
      // A group is created with its first entry, so front() is valid. Its entries add up to one
      // cell: amounts 2 and 3 show as 5.
      const Tol& first = group.ts.front();
      const bool isTime = first.time > 0;
      int count = 0;
      for (const auto& t : group.ts) count += isTime ? t.time : t.sm;
      engine::Node& cell = GetWorld().Instantiate(*parent, itemTolPrefab, "item");
      if (auto* item = cell.GetInChildren<UIItemTol>(true)) item->UpdateUI(first, count, isTime);
    }
  }
  const bool pass = request_->isPassDialog;
  if (passObject) passObject->SetActive(pass);
  if (passText) {
    const UiPorts& ports = UiPorts::Of(GetWorld());
    const auto end = ports.passKeyEnd ? ports.passKeyEnd() : std::nullopt;
    // Hidden while the end is unknown, as with an unconnected port, and shown from the exact
    // moment of the end onwards.
    passText->Host().SetActive(pass && end && GetWorld().Clock().Now() >= *end);
  }
  if (offerRow) offerRow->SetActive(request_->showAdButton);
  // "NoAD" holds "AD", so the video clip is listed first and found by the shorter name.
  if (AnimatorState* state = animatorState.Get()) state->Play(request_->showAdButton ? "AD" : "NoAD", {});
}

// Called by the entrance animation's event; both buttons are built hidden, so without that event
// no video is offered. An empty showButtonEvent keeps the placements the buttons were built with.
void PrizeDialogMultiple::ShowAdButton() {
  if (!request_->showAdButton) return;
  if (!request_->showButtonEvent.empty()) {
    SetPlacement(adButton.Get(), request_->showButtonEvent);
    SetPlacement(extraAdButton.Get(), request_->showButtonEvent);
  }
  UIButton* shown = hasExtraADTol ? extraAdButton.Get() : adButton.Get();
  if (shown) shown->Host().SetActive(true);
}

void PrizeDialogMultiple::OnRecClick() {
  if (request_->done) return;
  // Must precede CloseDialog: OnDialogClosing calls this method again, and the second call has to
  // return at the check above. The local request keeps the action reachable after the close.
  request_->done = true;
  PrizeRequestPtr request = request_;
  CloseDialog();
  if (request->onClose) request->onClose();
}

void PrizeDialogMultiple::OnADClick() {
  PrizeRequestPtr request = request_;
  if (request->done || request->videoAsked) return;
  RewardedVideoPort* video = UiPorts::Of(GetWorld()).Video();
  if (!video) return;
  // The request's own page takes precedence over the placement on the button.
  std::string placement = adapter ? adapter->eventPage : std::string();
  if (!request->eventPage.empty()) placement = request->eventPage;
  request->videoAsked = true;
  engine::Ref<PrizeDialogMultiple> self(this);
  std::vector<Tol> granted = tols;
  const bool withExtra = hasExtraADTol;
  const Tol bonus = extra;
  // Mutable, because the bonus is appended to the captured copy of the list. If the claim came
  // first, done is set and the video adds nothing.
  auto complete = [request, self, granted, withExtra, bonus]() mutable {
    if (request->done) return;
    request->done = true;
    if (withExtra) {
      granted.push_back(bonus);
      engine::Log::Warning("点击广告 >>> 额外赠送 <color=#FFD700>{}</color>", bonus.id);
      if (UIDialogMgr* mgr = UIDialogMgr::Ins()) {
        // Scheduled on the manager, since this dialog is about to close. The second dialog merely
        // shows the bonus; the grant below already includes it.
        GameExtensions::StartDelayAction(*mgr, 0.5f, [bonus] { PrizeDialogMultiple::Open({bonus}, false, nullptr); });
      }
    }
    // With 50 coins and a bonus, this adds another 50 coins and the booster to what the caller
    // granted.
    GrantRewards(granted);
    if (self) self->CloseDialog();
    if (request->onClose) request->onClose();
  };
  video->ShowVideo(placement, std::move(complete), [request] { request->videoAsked = false; });
}

}  // namespace larder
