/*
 * Takes the overriding language if one is set, otherwise the first locale SDL lists, and cuts it
 * to two lower-case letters: "EN-us" gives "en".
 */
#include "engine/platform/Device.hpp"

#include <SDL.h>

#include <cctype>

namespace hb {

std::string Device::Language() const {
  std::string code;
  if (language_) {
    code = *language_;
  } else if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    if (locales[0].language) code = locales[0].language;
    SDL_free(locales);
  }
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code.substr(0, 2);
}

}  // namespace hb
