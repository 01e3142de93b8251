// Display names for simulated players: six built-in lists of capitalised names (types 1 to 6) and a builder of
// consonant and vowel fragments (type 7), each draw taken from the game's one generator. Used by the ranking lists.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Random;
}

namespace larder {

class PlayerNames {
 public:
  static std::string Give(engine::Random& rng, int type);
  // The built-in lists, for their checks.
  static std::span<const std::string_view> List(int type);
  // The composed names' fragments: 0 onsets, 1 vowels, 2 middles, 3 second vowels, 4 endings.
  static std::span<const std::string_view> Fragments(int index);
};

}  // namespace larder
