// The weekly results' looks: a podium of three (the winner raised in the middle), the places around the
// player's as the kit's rank rows, and the reward of each tier.
#include <algorithm>

#include "data/records/liveops/init_user_name_logic.h"
#include "data/records/liveops/week_rank_records.h"
#include "data/records/record_mgr.h"
#include "engine/world.h"
#include "liveops/weekly/weekly_rank.h"
#include "ui/dialogs/dialog_view.h"
#include "ui/kit/kit.h"
#include "ui/text/ui_text_base.h"

namespace larder {
namespace {

using engine::Node;

struct Shown {
  std::string name, avatar;
};

Shown PlayerAt(int place, int player, WeekRankRecords& record, engine::Random& rng) {
  RecordMgr* records = RecordMgr::Ins();
  if (place == player && records) return {records->GetUserName("Player"), records->GetUserAvatarSprite()};
  // The finished week's board as it was kept at its settlement.
  if (const PlayerScore* kept = record.BoardEntry(place))
    return {kept->name, records ? records->GetAvatarSprite(kept->icon) : kept->icon};
  // Without a waiting result (a developer's look at the dialog) the places are drawn for this look only.
  const InitUserNameLogic* names = InitUserNameLogic::Ins();
  std::vector<std::string> none;
  const PlayerScore& score = record.GetUserScore(place, rng, names ? names->avatars : none);
  return {score.name, records ? records->GetAvatarSprite(score.icon) : score.icon};
}

void BuildWeekRank(Node& root) {
  auto [dialog, logic, body] = DialogWindow<WeekRankDialog>(root, {.title = "tx2010", .size = {900, 0}}, false);
  logic.first3 = &kit::Row(body, 20);
  logic.list = &kit::Column(body, 10);
  Node& tiers = kit::Row(body, 12);
  for (int i = 0; i < 4; ++i) {
    Node& cell = kit::RewardCell(tiers, "coin", "0", 150);
    Node* amount = cell.Find("amount");
    logic.goldTexts.emplace_back(amount ? amount->GetInChildren<UITexts>() : nullptr);
  }
  kit::Button(body, "ok", {.label = "tx2011", .onClick = kit::Bind(logic, &WeekRankDialog::OnClickButton)});
}

}  // namespace

void WeekRankDialog::OnInitUI() {
  RecordMgr* records = RecordMgr::Ins();
  if (!records || !records->weekRank || !first3 || !list) return;
  WeekRankRecords& record = *records->weekRank;
  engine::Random& rng = GetWorld().Rng();
  const int player = record.ResultPlace();
  // The podium: second, first (raised), third.
  for (int place : {2, 1, 3}) {
    Shown shown = PlayerAt(place, player, record, rng);
    Node& step = kit::Column(*first3, 6);
    kit::Avatar(step, shown.avatar, place == 1 ? 170 : 130);
    // A name is one line that ends in dots when too long, never broken inside a word.
    kit::Text(kit::Spacer(step, {240, 50}), shown.name,
              {.size = 34, .color = kit::kInk, .ellipsis = true, .literal = true});
    Node& block = kit::Panel(step, "step",
                             {230, place == 1   ? 150.f
                                   : place == 2 ? 110.f
                                                : 80.f},
                             place == 1 ? kit::kWoodLight : kit::kWoodDark, 24);
    kit::Title(block, std::to_string(place), 60, kit::kInk);
  }
  const int first = WeekListFirstPlace(player, kListRows);
  for (int i = 0; i < kListRows; ++i) {
    const int place = first + i;
    Shown shown = PlayerAt(place, player, record, rng);
    kit::RankRow(*list,
                 {.rank = place, .avatar = shown.avatar, .name = shown.name, .mine = place == player, .scoreIcon = ""},
                 800);
  }
  // The tiers as the table has them; the player's own tier shows the prize kept with the result.
  const size_t own = static_cast<size_t>(std::clamp(player, 1, 4) - 1);
  for (size_t i = 0; i < goldTexts.size(); ++i) {
    std::optional<Tol> tier =
        i == own && record.HasResult() ? record.ResultReward() : WeekRankRecords::RewardOf(static_cast<int>(i) + 1);
    if (goldTexts[i] && tier) goldTexts[i]->SetText("x" + std::to_string(tier->sm));
  }
}

std::vector<DialogTemplate> WeeklyDialogTemplates() { return {{"0501 WeekRankDialog", BuildWeekRank}}; }

}  // namespace larder
