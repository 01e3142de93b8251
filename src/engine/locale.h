// The player's preferred language as the system reports it ("en_US", "de", "zh_Hant_TW"), for the localisation
// to match against its tables. Plain function, no state.
#pragma once

#include <string>

namespace engine {

// The first preferred language and region joined by "_"; empty when the system names none.
std::string PreferredLanguage();

}  // namespace engine
