/*
 * Asks SDL for the system's preferred languages, formats the first as language or
 * language_COUNTRY, and frees SDL's list.
 */
#include "engine/locale.h"

#include <SDL.h>

namespace engine {

std::string PreferredLanguage() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return {};
  std::string out;
  if (locales[0].language) {
    out = locales[0].language;
    if (locales[0].country) out += std::string("_") + locales[0].country;
  }
  SDL_free(locales);
  return out;
}

}  // namespace engine
