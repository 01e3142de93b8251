/*
 * Copies a player's data into whichever of the row's picture and texts are set; a rank is shown in
 * the same text field as a score.
 */
#include "ui/widgets/ui_player_slot.h"

#include "ui/text/ui_text_base.h"

namespace larder {

void UIPlayerSlot::UpdateUI(const PlayerScore& score) {
  if (playIcon) playIcon->SetSprite(score.icon);
  if (playerName) playerName->SetText(score.name);
  if (playerScore) playerScore->SetText(score.score);
}

void UIPlayerSlot::UpdateUI(int shownRank, const std::string& name, const std::string& icon) {
  if (playIcon) playIcon->SetSprite(icon);
  if (playerName) playerName->SetText(name);
  UpdateUI(shownRank);
}

void UIPlayerSlot::UpdateUI(int shownRank) {
  if (playerScore) playerScore->SetText(shownRank);
}

}  // namespace larder
