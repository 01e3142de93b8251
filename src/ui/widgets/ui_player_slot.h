// One row of a rank list: a player's picture, name and score (or rank). Belongs to the row's node; the rank
// dialogs read `isListSlot` and `rank`.
#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/component.h"

namespace larder {

class UITexts;

struct PlayerScore {
  std::string name;
  std::string icon;  // the avatar sprite
  int score = 0;
};

class UIPlayerSlot : public engine::Component {
 public:
  engine::Ref<engine::Image> playIcon;
  engine::Ref<UITexts> playerName;
  engine::Ref<UITexts> playerScore;
  bool isListSlot = false;
  int rank = 0;

  void UpdateUI(const PlayerScore& score);
  void UpdateUI(int shownRank, const std::string& name, const std::string& icon);
  void UpdateUI(int shownRank);
};

}  // namespace larder
