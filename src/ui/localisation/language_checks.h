// The checks of the language table's content: every id is a text id ("tx" and four digits) and appears once,
// every language has a text for every id (a skipped column excepted), each translation holds exactly the
// placeholders of the English text, and, given the fonts, every character of every text can be drawn. Each
// problem is one line naming the table, the row and the language. Plain functions.
#pragma once

#include <string>
#include <vector>

#include "data/config/tables/json_base.h"
#include "ui/localisation/language_json.h"

namespace engine {
class FontLibrary;
}

namespace larder {

std::vector<std::string> CheckLanguageRows(const Rows<LanguageJson>& rows, engine::FontLibrary* fonts,
                                           const std::vector<std::string>& skips = {});

}  // namespace larder
