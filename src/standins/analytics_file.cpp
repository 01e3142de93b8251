/*
 * Appends analytics events to a size-capped log. Each call opens the file anew and closes it
 * again, so no handle stays open between events and a file moved aside is simply followed by a
 * fresh one.
 */
#include "standins/analytics_file.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/log.h"

namespace larder {

AnalyticsFile::AnalyticsFile(std::string path, const engine::WallClock& clock, std::uintmax_t maxBytes)
    : path_(std::move(path)), clock_(clock), maxBytes_(maxBytes) {}

bool AnalyticsFile::Append(std::string_view service, const nlohmann::ordered_json& entry) {
  nlohmann::ordered_json line;
  line["time"] = clock_.UtcMillis();
  line["service"] = std::string(service);
  // Copied after the two stamps, so an entry member named "time" or "service" overwrites the
  // stamp.
  for (const auto& [key, value] : entry.items()) line[key] = value;
  // The replace handler substitutes invalid UTF-8; the default one would throw out of Append.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  std::error_code ec;
  const auto size = std::filesystem::exists(path_, ec) ? std::filesystem::file_size(path_, ec) : 0;
  // An empty file is never moved, so a single line longer than the cap is still written.
  if (!ec && size > 0 && size + text.size() > maxBytes_) {
    std::filesystem::rename(path_, path_ + ".1", ec);
    if (ec) engine::Log::Error("analytics: cannot move {} aside: {}", path_, ec.message());
  }
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  out << text;
  out.flush();
  if (!out) {
    // Once until the file takes a line again: a full disk would otherwise log every event.
    if (!failing_) engine::Log::Error("analytics: cannot write {}", path_);
    failing_ = true;
    return false;
  }
  if (failing_) engine::Log::Info("analytics: {} is written again", path_);
  failing_ = false;
  return true;
}

}  // namespace larder
