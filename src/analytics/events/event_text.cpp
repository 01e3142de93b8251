/*
 * Builds the JSON object piece by piece: each numeric or string_view Field calls Name for the
 * separator and key, then appends its value; the closing brace comes only from Finish.
 */
#include "analytics/events/event_text.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace larder {
namespace {

// JSON has no form for these; null keeps the object readable.
template <class F>
std::string NumberText(F value) {
  return std::isfinite(value) ? fmt::format("{}", value) : std::string("null");
}

}  // namespace

void EventTextWriter::Name(std::string_view name) {
  // The count rises with each name, so the first opens the object and later ones follow a comma:
  // {"a":1,"b":2 before Finish.
  text_ += fields_++ == 0 ? "{" : ",";
  text_ += Quote(name);
  text_ += ':';
}

void EventTextWriter::Field(std::string_view name, int32_t value) {
  Name(name);
  text_ += std::to_string(value);
}

void EventTextWriter::Field(std::string_view name, int64_t value) {
  Name(name);
  text_ += std::to_string(value);
}

void EventTextWriter::Field(std::string_view name, float value) {
  Name(name);
  text_ += NumberText(value);
}

void EventTextWriter::Field(std::string_view name, double value) {
  Name(name);
  text_ += NumberText(value);
}

void EventTextWriter::Field(std::string_view name, std::string_view value) {
  Name(name);
  text_ += Quote(value);
}

std::string EventTextWriter::Quote(std::string_view text) {
  // With the library's default strict handler, dump would throw on invalid UTF-8.
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace larder
