// Shows the player's stored name and avatar wherever it is placed (the settings' profile line, the name
// dialog's preview), refreshes whenever they change, saves a new name with the shown avatar, and opens the name
// dialog. Belongs to its node; the name and avatar live in the records' preferences.
#pragma once

#include <string>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/text_input.h"
#include "engine/component.h"

namespace larder {

class UITexts;

class UIUseNameSlot : public engine::Component {
 public:
  static constexpr const char* kDefaultName = "Player";
  static constexpr const char* kDefaultAvatar = "UserAvatar";

  engine::Ref<engine::Image> iconImage;
  engine::Ref<UITexts> text;
  engine::Ref<engine::TextInput> inputField;
  std::vector<std::string> avatars;

  // Stores the typed name and the shown avatar; false for an empty name, which stores nothing.
  bool Save();
  void UpdateUI();
  void CreateNewName() { Show0301(); }
  void Show0301();

 protected:
  void OnStart() override;
};

}  // namespace larder
