#include "data/key_val.h"

namespace data {

std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::vector<KeyVal> KeyVal::ParserList(std::string_view text, char itemSep, char pairSep) {
  std::vector<KeyVal> out;
  if (text.empty()) return out;
  for (const auto item : Split(text, itemSep)) {
    const auto parts = Split(item, pairSep);
    if (parts[0].empty()) continue;
    KeyVal kv{Text(parts[0]), parts.size() > 1 ? Text(parts[1]) : Text()};
    out.push_back(std::move(kv));
  }
  return out;
}

}  // namespace data
