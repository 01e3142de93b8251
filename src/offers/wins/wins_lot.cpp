// The winning streak, the victory chest, the two wheels and the piggy bank as the game puts them together: the
// level flow's links (the streak badge and its end, the chest after a win, the pig on the win screen), the
// reasons to go home after a win, the bank's grant for a purchase that completes after a restart, and the
// screens on the home scene.
#include "data/records/offers/wins/collect_records.h"
#include "data/records/offers/wins/piggy_bank_record.h"
#include "data/records/offers/wins/victory_records.h"
#include "data/records/offers/wins/win_record.h"
#include "data/records/record_mgr.h"
#include "engine/log.h"
#include "engine/world.h"
#include "gameplay/level/global_events.h"
#include "level_ui/dialogs/ports.h"
#include "offers/offer_lot.h"
#include "offers/wins/piggy_bank.h"
#include "offers/wins/wheels.h"
#include "platform/purchase/pay_logic.h"
#include "ui/dialogs/ui_dialog_mgr.h"
#include "ui/reward_dialogs/box_prize_dialog.h"

namespace larder {
namespace {

// After a win: home, where a full collection goal is closed and the bank's pop-up waits.
class WinsLevelEvents final : public GlobalEventAdapter {
 public:
  bool NeedBackToMainScene() override {
    RecordMgr* records = RecordMgr::Ins();
    if (!records) return false;
    CollectRecords& collect = *records->collectRecords;
    if (collect.IsUnlock() && collect.GetCollectWheel().IsFull()) return true;
    PiggyBankRecord& bank = *records->piggyBankRecord;
    return bank.IsUnlock() && !bank.IsCD() && bank.IsActive() && bank.ShouldAutoPopDialog();
  }

 protected:
  // A purchase of the bank that the store completes after a restart still pays, without the dialog.
  void OnCreate() override { RegisterGrant(); }
  void OnStart() override { RegisterGrant(); }

 private:
  static void RegisterGrant() {
    PayLogic* pay = PayLogic::Ins();
    PiggyBankRecord* bank = PiggyBank();
    if (!pay || !bank || bank->Sku().empty()) return;
    pay->RegisterGrant(bank->Sku(), CompletePiggyBankPurchase);
  }
};

void ConnectLevelFlow(engine::World& world) {
  LevelFlowLinks& links = LevelFlowLinks::Of(world);
  links.streakUnlocked = [] { return RecordMgr::Ins() && RecordMgr::Ins()->winRecord->IsUnlock(); };
  links.streakWins = [] { return RecordMgr::Ins() ? RecordMgr::Ins()->winRecord->winState : 0; };
  links.endStreak = [] {
    if (RecordMgr* records = RecordMgr::Ins()) records->winRecord->Clear();
  };
  links.victoryProgress = []() -> std::optional<VictoryProgress> {
    RecordMgr* records = RecordMgr::Ins();
    const VictoryJson* row = records ? records->victoryRecords->GetCurJson() : nullptr;
    if (!row) return std::nullopt;
    return VictoryProgress{.count = records->victoryRecords->victoryCount, .target = row->mu};
  };
  links.openFullVictoryChest = [](const std::function<void()>& next) {
    RecordMgr* records = RecordMgr::Ins();
    if (!records || !records->victoryRecords->GetVictoryWheel().IsFull()) return false;
    // The chest moves on and pays in one step; its dialog tells of it, and its video pays once more.
    std::vector<Tol> rewards = records->victoryRecords->OpenChest();
    if (rewards.empty()) return false;
    // A chest dialog still showing makes this one wait behind it; only a scene without one goes straight on.
    UIDialogMgr* dialogs = UIDialogMgr::Ins();
    if (!dialogs || !dialogs->GetDialogByNickName(BoxPrizeDialog::kNickName)) {
      engine::Log::Warning("victory chest: no chest dialog here; its rewards are paid");
      next();
      return true;
    }
    BoxPrizeDialog::Open(std::move(rewards), next, true);
    return true;
  };
  links.piggyBankShows = [] {
    PiggyBankRecord* bank = PiggyBank();
    return bank && bank->IsUnlock() && !bank->IsCD() && bank->IsActive();
  };
  links.playPiggyBank = [&world] {
    auto* icon = world.FindObjectOfType<PiggyBankSucceedIcon>();
    if (icon && icon->ShouldPlayAnimation()) icon->PlayAnimation();
  };
  links.buildPiggyBank = BuildPiggyBankSucceedIcon;
}

std::vector<DialogTemplate> HomeDialogs() {
  std::vector<DialogTemplate> list = WheelDialogs();
  for (DialogTemplate& t : PiggyBankDialogs()) list.push_back(std::move(t));
  return list;
}

}  // namespace

OfferLot WinsLot() {
  return {
      .connect = ConnectLevelFlow,
      .addToHome =
          [](engine::Node& homeRoot) {
            AddWheelsToHome(homeRoot);
            AddPiggyBankToHome(homeRoot);
          },
      .addLevelEvents =
          [](engine::Node& globalEvents) { globalEvents.AddChild("WinsLevelEvents").Add<WinsLevelEvents>(); },
      .homeDialogs = HomeDialogs,
  };
}

}  // namespace larder
