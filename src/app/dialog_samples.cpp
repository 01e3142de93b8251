/*
 * Maps a dialog's nickname to a function that opens it with made-up data. Two of the openers first
 * bring the player's live record into a state worth showing, then open the dialog.
 */
#include "app/dialog_samples.h"

#include <functional>
#include <map>

#include "data/config/key_words.h"
#include "data/records/offers/wins/win_record.h"
#include "data/records/record_mgr.h"
#include "level_ui/dialogs/loss/loss_dialogs.h"
#include "level_ui/tutorial/unlock_dialogs.h"
#include "liveops/island/island_activity.h"
#include "liveops/treasure/treasure_hunter.h"
#include "mainscene/decoration/theme_dialogs.h"
#include "ui/reward_dialogs/prize_dialog_multiple.h"
#include "ui/reward_dialogs/prize_single_dialog.h"

namespace larder {

// The id tol_03 stands twice, so a dialog handed this list has six entries, one of them a repeat.
std::vector<Tol> SampleRewards() {
  return {{"tol_01", 500, 0}, {"tol_03", 1, 0},    {"tol_03", 1, 0},
          {"tol_06", 1, 0},   {"tol_02", 1, 1800}, {"tolP02", 1, 0}};
}

bool OpenDialogSample(const std::string& nickName) {
  // The table is built once, on the first call, but each opener reads the records only when it
  // runs.
  static const std::map<std::string, std::function<void()>> kSamples{
      {PrizeDialogMultiple::kNickName, [] { PrizeDialogMultiple::Open(SampleRewards(), false, nullptr); }},
      {PrizeDialogSingle::kNickName, [] { PrizeDialogSingle::Open({"tol_01", 300, 0}, nullptr); }},
      // The loss flow shows the streak page only to a player who has a streak to lose.
      {UILostWinRecordDialog::kNickName,
       [] {
         // Only a state of 0 is raised to 2; any other state is shown as the player has it.
         if (RecordMgr* records = RecordMgr::Ins(); records && records->winRecord->winState == 0) {
           records->winRecord->winState = 2;
         }
         UILostWinRecordDialog::Open(std::string(KeyWords::Item_Search));
       }},
      // The lesson of the magnifier, the first booster taught.
      {UIUnlockItemDialog::kNickName, [] { UIUnlockItemDialog::Open(std::string(KeyWords::Item_Search)); }},
      {ThemeFinishDialog::kNickName, [] { ThemeFinishDialog::Open("theme_01_01", nullptr); }},
      // The treasure of an island run won to its last island.
      {IslandActivityRewardDialog::kNickName,
       [] {
         // A reward already due is shown as it stands. Otherwise a run is started against new
         // rivals and won kWins times, which changes the real record.
         if (IslandActivityRecord* record = IslandRecord(); record && !record->IsRewardDue()) {
           record->StartStarRichList(NewRivals(IslandActivityRecord::kRivals));
           for (int i = 0; i < IslandActivityRecord::kWins; ++i) record->OnWin();
         }
         IslandActivityRewardDialog::Open(nullptr);
       }},
  };
  const auto it = kSamples.find(nickName);
  // False means no opener ran and no record was touched, so the caller can open the dialog another
  // way.
  if (it == kSamples.end()) return false;
  it->second();
  return true;
}

}  // namespace larder
