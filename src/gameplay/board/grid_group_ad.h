// The lock on an ad-locked shelf: while it stands the shelf cannot be used; every cleared triple takes a life off
// the first lock still standing, and a watched rewarded video opens it at once. A component on the shelf
// template's lock overlay; the shelf's `ad` refers to it.
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/component.h"
#include "engine/ref.h"

namespace larder {
class DailyCountData;
}  // namespace larder
namespace engine {
class Label;
}

namespace larder {

class GridGroup;

class GridGroupAd : public engine::Component {
 public:
  static constexpr std::string_view unlock_container = "unlock_container";

  int life = 4;
  engine::Ref<GridGroup> gridGroup;
  engine::Ref<engine::Node> skeleton;
  engine::Ref<engine::Node> adObject;
  engine::Ref<engine::Label> lifeLabel;
  std::shared_ptr<DailyCountData> dailyCountData;

  void SetLife(int newLife);
  void UpdateLife();
  void CutLife();
  void Destory();
  void UpdateADState();

 private:
  void PlayOnce(const std::string& state, int thenIdle);
  void HideLater();
  void ShowCount();
  bool badgeBound_ = false;
};

// Builds the lock overlay under a shelf node of the given footprint.
GridGroupAd& BuildLockOverlay(engine::Node& shelf, glm::vec2 size);

}  // namespace larder
