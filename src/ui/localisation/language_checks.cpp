/*
 * Walks the language table row by row and collects readable problem lines; an empty result means
 * nothing was found. CheckLanguageRows drives the helpers: IsTextId tests the id's form,
 * Placeholders turns a text into a comparable set of marks, and CodePoints splits a cell into
 * characters for the font lookup. A failed check doesn't stop the walk, so one run can report
 * several problems for a row.
 */
#include "ui/localisation/language_checks.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

#include <fmt/format.h>

#include "engine/gfx/font_library.h"

namespace larder {
namespace {

bool IsTextId(const std::string& id) {
  return id.size() == 6 && id.starts_with("tx") &&
         std::all_of(id.begin() + 2, id.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A multiset ignores order but keeps counts: "[val1] of [val2]" equals "[val2], [val1]", while a
// text using [val1] twice differs from one using it once.
std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kMark(R"(\[val[0-9]+\])");
  std::multiset<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kMark); it != std::sregex_iterator(); ++it) {
    out.insert(it->str());
  }
  return out;
}

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // A sequence cut off by the end of the text counts as broken: at i = 0 in a two-byte text, a
    // lead byte with extra = 2 gives 0 + 2 >= 2. Only one byte is then passed over, so decoding
    // resumes at the next.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload. For C3 A9, extra is 1 and the mask 0x1F, leaving 3;
    // then (3 << 6) | 0x29 gives U+00E9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace

std::vector<std::string> CheckLanguageRows(const Rows<LanguageJson>& rows, engine::FontLibrary* fonts,
                                           const std::vector<std::string>& skips) {
  std::vector<std::string> problems;
  std::set<std::string> seen;
  for (size_t r = 0; r < rows.size(); ++r) {
    const LanguageJson& row = *rows[r];
    const std::string id = row.id.Str();
    const std::string where = fmt::format("table language, row {} ({})", r + 1, id);
    if (!IsTextId(id)) problems.push_back(where + ": the id is not \"tx\" and four digits");
    if (!seen.insert(id).second) problems.push_back(where + ": the id is used before");
    const auto english = Placeholders(row.English.Str());
    for (size_t c = 0; c < LanguageJson::kColumns.size(); ++c) {
      const std::string column(LanguageJson::kColumns[c]);
      if (std::find(skips.begin(), skips.end(), column) != skips.end()) continue;
      const Text& cell = row.Cell(c);
      if (cell.IsNull() || cell.IsEmpty()) {
        problems.push_back(fmt::format("{}, {}: no text", where, column));
        continue;
      }
      if (Placeholders(cell.Str()) != english) {
        problems.push_back(fmt::format("{}, {}: the placeholders differ from the English text", where, column));
      }
      if (!fonts) continue;
      for (const char32_t cp : CodePoints(cell.Str())) {
        for (const auto weight : {engine::FontWeight::Regular, engine::FontWeight::Bold}) {
          // Control characters such as line breaks need no glyph.
          if (cp >= 0x20 && fonts->FontFor(weight, cp) < 0) {
            problems.push_back(fmt::format("{}, {}: no font has U+{:04X}", where, column, static_cast<uint32_t>(cp)));
            // One missing weight is enough, so a character lacking in both is reported once per
            // occurrence.
            break;
          }
        }
      }
    }
  }
  return problems;
}

}  // namespace larder
