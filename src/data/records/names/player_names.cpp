/*
 * Picks one display name per call, whole from a list or joined from five fragments, with the
 * choices made by the caller's generator. Give switches on the type and sends its draws through
 * Draw; nothing is kept between calls.
 */
#include "data/records/names/player_names.h"

#include "data/records/names/name_lists.h"
#include "engine/random.h"

namespace larder {
namespace {

// The list must not be empty: Range leaves out its upper bound, so the index runs from 0 to size -
// 1.
std::string_view Draw(engine::Random& rng, std::span<const std::string_view> list) {
  return list[static_cast<size_t>(rng.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

std::span<const std::string_view> PlayerNames::List(int type) {
  switch (type) {
    case 1:
      return kNames1;
    case 2:
      return kNames2;
    case 3:
      return kNames3;
    case 4:
      return kNames4;
    case 5:
      return kNames5;
    case 6:
      return kNames6;
    default:
      return {};
  }
}

std::span<const std::string_view> PlayerNames::Fragments(int index) {
  switch (index) {
    case 0:
      return kOnsets;
    case 1:
      return kVowels;
    case 2:
      return kMiddles;
    case 3:
      return kSecondVowels;
    case 4:
      return kEndings;
    default:
      return {};
  }
}

std::string PlayerNames::Give(engine::Random& rng, int type) {
  if (type < 1) return "No Name";
  if (type <= 6) return std::string(Draw(rng, List(type)));
  if (type >= 8) return "Base will be updated";
  const std::string_view onset = Draw(rng, kOnsets);
  const std::string_view vowel = Draw(rng, kVowels);
  // Not const: a middle equal to the onset or the ending is drawn again once both are known.
  std::string_view middle = Draw(rng, kMiddles);
  std::string_view second = Draw(rng, kSecondVowels);
  const std::string_view ending = Draw(rng, kEndings);
  while (middle == onset || middle == ending) middle = Draw(rng, kMiddles);
  // After an empty middle the second vowel is the first of its list; any other middle needs one
  // that is not empty.
  if (middle.empty()) {
    second = kSecondVowels[0];
  } else {
    while (second.empty()) second = Draw(rng, kSecondVowels);
  }
  std::string name;
  for (const auto s : {onset, vowel, middle, second, ending}) name += s;
  return name;
}

}  // namespace larder
