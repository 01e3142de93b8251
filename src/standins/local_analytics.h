// The local stand-ins of the three analytics services (the data-agent service, attribution and the analytics
// service) and of the device tools. Each native object writes what it is told into the shared analytics file;
// nothing leaves the machine. Made by the native class registry; they share the file that InstallStandIns opens.
#pragma once

#include <memory>
#include <string>

#include "analytics/native/native_classes.h"
#include "standins/analytics_file.h"

namespace larder {

class LocalDataAgent final : public DataAgentNative {
 public:
  explicit LocalDataAgent(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}
  void TrackEvents(const std::string& eventName, const std::string& eventText) override;
  void TrackUserSet(const JMap& map) override;
  void TrackUserSet(const std::string& name, const std::string& value) override;
  void TrackUserSetOnce(const JMap& map) override;
  void TrackUserSetOnce(const std::string& name, const std::string& value) override;
  void TrackUserAdd(const JMap& map) override;

 private:
  void User(std::string_view call, const JMap& map);
  std::shared_ptr<AnalyticsFile> file_;
};

class LocalAttribution final : public AdjustNative {
 public:
  LocalAttribution(std::shared_ptr<AnalyticsFile> file, std::string id) : file_(std::move(file)), id_(std::move(id)) {}
  void TrackEvent(const std::string& token) override;
  void TrackEvent(const std::string& token, const std::string& param, const std::string& value) override;
  void TrackAdRevenue(const JMap& map) override;
  void TrackThirdPartySharing(const JMap& map) override;
  std::string GetId() override { return id_; }

 private:
  std::shared_ptr<AnalyticsFile> file_;
  std::string id_;
};

class LocalAnalyticsService final : public FirebaseNative {
 public:
  explicit LocalAnalyticsService(std::shared_ptr<AnalyticsFile> file) : file_(std::move(file)) {}
  void OnPaidEvent(const JMap& map) override;
  void OnLogEvent(const std::string& eventName, const std::string& key, const std::string& value) override;

 private:
  std::shared_ptr<AnalyticsFile> file_;
};

// Debug mode is what the game was started with; web addresses open in the desktop's browser.
class LocalDeviceTools final : public OrvoToolsNative {
 public:
  explicit LocalDeviceTools(bool debug) : debug_(debug) {}
  bool IsDebug() override { return debug_; }
  void OpenUrl(const std::string& url) override;

 private:
  bool debug_;
};

}  // namespace larder
