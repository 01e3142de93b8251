// Native objects that write down what they are called with, for the bridge tests.
#pragma once

#include <string>
#include <vector>

#include "analytics/native/native_classes.h"

namespace larder::testing {

// Turns each recorded call into one line of text, so a test compares strings in the order the
// calls came. A leading word such as "set", "once" or "revenue" tells apart calls that share a
// list, and a map is written through its own ToString. Every recorder has its own list, so the
// order between two recorders is not kept.
struct RecordingDataAgent : DataAgentNative {
  std::vector<std::string> calls;
  void TrackEvents(const std::string& name, const std::string& text) override { calls.push_back(name + " " + text); }
  void TrackUserSet(const JMap& map) override { calls.push_back("set " + map.ToString()); }
  void TrackUserSet(const std::string& name, const std::string& value) override {
    calls.push_back("set " + name + "=" + value);
  }
  void TrackUserSetOnce(const JMap& map) override { calls.push_back("once " + map.ToString()); }
  void TrackUserSetOnce(const std::string& name, const std::string& value) override {
    calls.push_back("once " + name + "=" + value);
  }
  void TrackUserAdd(const JMap& map) override { calls.push_back("add " + map.ToString()); }
};

struct RecordingAdjust : AdjustNative {
  std::vector<std::string> calls;
  // The token stands alone here; the overload below adds the parameter, as in "tok key=value".
  void TrackEvent(const std::string& token) override { calls.push_back(token); }
  void TrackEvent(const std::string& token, const std::string& param, const std::string& value) override {
    calls.push_back(token + " " + param + "=" + value);
  }
  void TrackAdRevenue(const JMap& map) override { calls.push_back("revenue " + map.ToString()); }
  void TrackThirdPartySharing(const JMap& map) override { calls.push_back("sharing " + map.ToString()); }
  // A constant answer, and the call itself is not recorded.
  std::string GetId() override { return "attribution-id"; }
};

struct RecordingFirebase : FirebaseNative {
  std::vector<std::string> calls;
  void OnPaidEvent(const JMap& map) override { calls.push_back("paid " + map.ToString()); }
  void OnLogEvent(const std::string& name, const std::string& key, const std::string& value) override {
    calls.push_back(name + " " + key + "=" + value);
  }
};

// Records nothing: a test sets `debug` to choose the answer, and opening a link does nothing.
struct FixedTools : OrvoToolsNative {
  bool debug = false;
  bool IsDebug() override { return debug; }
  void OpenUrl(const std::string& /*url*/) override {}
};

}  // namespace larder::testing
