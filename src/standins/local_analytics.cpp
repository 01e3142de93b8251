/*
 * Turns analytics calls into JSON entries and appends them to the shared file under one of three
 * service names: "data", "attribution" or "analytics". Typed maps go through ToJson, while event
 * text that arrives as JSON is parsed first so that it nests as an object and not as a quoted
 * string. The result of Append is not passed on, so callers do not learn of a failed write.
 */
#include "standins/local_analytics.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/data_dir.h"
#include "engine/log.h"

namespace larder {
namespace {

using Json = nlohmann::ordered_json;

// Each value keeps its own JSON type through the visit, and an empty map gives {} rather than null
// because out starts as an object.
Json ToJson(const JMap& map) {
  Json out = Json::object();
  for (const auto& [key, value] : map.Entries()) {
    std::visit(
        [&](const auto& v) {
          // A float keeps its short form ("0.99"), not the nearest double's digits.
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
            // Widening 0.99f directly would write 0.9900000095367432; printing it as a float and
            // reading the text back as a double gives 0.99.
            out[key] = std::stod(fmt::format("{}", v));
          } else {
            out[key] = v;
          }
        },
        value);
  }
  return out;
}

}  // namespace

void LocalDataAgent::TrackEvents(const std::string& eventName, const std::string& eventText) {
  Json entry{{"event", eventName}};
  // With exceptions turned off, bad text yields a discarded value instead of a throw. Valid JSON
  // of another kind, such as [1], parses but is still treated as malformed below.
  Json properties = Json::parse(eventText, nullptr, false);
  if (properties.is_discarded() || !properties.is_object()) {
    // Kept as text, so what the game sent can still be read; the game must never send this.
    engine::Log::Error("analytics: the event {} is not a JSON object: {}", eventName, eventText);
    entry["malformed"] = eventText;
  } else {
    entry["properties"] = std::move(properties);
  }
  file_->Append("data", entry);
}

// Shared by the user calls; a set of level to 5 becomes {"user":"set","properties":{"level":5}}
// after the stamps.
void LocalDataAgent::User(std::string_view call, const JMap& map) {
  file_->Append("data", Json{{"user", call}, {"properties", ToJson(map)}});
}

void LocalDataAgent::TrackUserSet(const JMap& map) { User("set", map); }
void LocalDataAgent::TrackUserSetOnce(const JMap& map) { User("set_once", map); }
void LocalDataAgent::TrackUserAdd(const JMap& map) { User("add", map); }

// A single pair is wrapped in a map, so both overloads write lines of the same shape.
void LocalDataAgent::TrackUserSet(const std::string& name, const std::string& value) {
  User("set", JMap().PutString(name, value));
}

void LocalDataAgent::TrackUserSetOnce(const std::string& name, const std::string& value) {
  User("set_once", JMap().PutString(name, value));
}

void LocalAttribution::TrackEvent(const std::string& token) { file_->Append("attribution", Json{{"event", token}}); }

void LocalAttribution::TrackEvent(const std::string& token, const std::string& param, const std::string& value) {
  // The inner double braces matter: a list of two-element lists that start with a string becomes
  // an object, so this gives {"param":"value"} and not an array.
  file_->Append("attribution", Json{{"event", token}, {"params", Json{{param, value}}}});
}

void LocalAttribution::TrackAdRevenue(const JMap& map) {
  file_->Append("attribution", Json{{"adRevenue", ToJson(map)}});
}

void LocalAttribution::TrackThirdPartySharing(const JMap& map) {
  file_->Append("attribution", Json{{"thirdPartySharing", ToJson(map)}});
}

void LocalAnalyticsService::OnPaidEvent(const JMap& map) {
  file_->Append("analytics", Json{{"paidEvent", ToJson(map)}});
}

void LocalAnalyticsService::OnLogEvent(const std::string& eventName, const std::string& key, const std::string& value) {
  file_->Append("analytics", Json{{"event", eventName}, {"params", Json{{key, value}}}});
}

void LocalDeviceTools::OpenUrl(const std::string& url) {
  if (!engine::OpenUrl(url)) engine::Log::Warning("OrvoTools : {} was not opened", url);
}

}  // namespace larder
