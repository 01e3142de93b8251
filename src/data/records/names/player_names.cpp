#include "data/records/names/player_names.h"

#include "data/records/names/name_lists.h"
#include "engine/random.h"

namespace data {
namespace {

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

std::span<const std::string_view> PlayerNames::Syllables(int index) {
  switch (index) {
    case 0:
      return kSyllables1;
    case 1:
      return kSyllables2;
    case 2:
      return kSyllables3;
    case 3:
      return kSyllables4;
    case 4:
      return kSyllables5;
    default:
      return {};
  }
}

std::string PlayerNames::Give(engine::Random& rng, int type) {
  if (type < 1) return "No Name";
  if (type <= 6) return std::string(Draw(rng, List(type)));
  if (type >= 8) return "Base will be updated";
  const std::string_view s1 = Draw(rng, kSyllables1);
  const std::string_view s2 = Draw(rng, kSyllables2);
  std::string_view s3 = Draw(rng, kSyllables3);
  std::string_view s4 = Draw(rng, kSyllables4);
  const std::string_view s5 = Draw(rng, kSyllables5);
  while (s3 == s1 || s3 == s5) s3 = Draw(rng, kSyllables3);
  if (s3.empty()) {
    s4 = kSyllables4[0];
  } else {
    while (s4.empty()) s4 = Draw(rng, kSyllables4);
  }
  std::string name;
  for (const auto s : {s1, s2, s3, s4, s5}) name += s;
  return name;
}

}  // namespace data
