// AnalyticsFile is the local analytics sink's store: one JSON object a line in analytics.jsonl in the data
// folder, each line written whole and flushed. When the next line would pass the size cap the file moves aside
// to analytics.jsonl.1 (replacing the one before) and a new one begins, so the two together stay within twice
// the cap. The stand-ins of the analytics services share one.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class WallClock;
}

namespace larder {

class AnalyticsFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = std::uintmax_t{1024} * 1024;

  AnalyticsFile(std::string path, const engine::WallClock& clock, std::uintmax_t maxBytes = kDefaultMaxBytes);

  // Appends {"time": <UTC ms>, "service": ..., then the entry's own members}; false (logged) when the file
  // cannot be written.
  bool Append(std::string_view service, const nlohmann::ordered_json& entry);
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  const engine::WallClock& clock_;
  std::uintmax_t maxBytes_;
  bool failing_ = false;
};

}  // namespace larder
