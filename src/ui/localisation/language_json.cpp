/*
 * Maps a column index to the row's cell in the order of kColumns, so the two must change together;
 * 9 and anything above give Japanese.
 */
#include "ui/localisation/language_json.h"

namespace larder {

const Text& LanguageJson::Cell(size_t column) const {
  switch (column) {
    case 0:
      return English;
    case 1:
      return Italian;
    case 2:
      return French;
    case 3:
      return Portuguese;
    case 4:
      return CN;
    case 5:
      return CNT;
    case 6:
      return Korean;
    case 7:
      return Spanish;
    case 8:
      return German;
    default:
      return Japanese;
  }
}

}  // namespace larder
