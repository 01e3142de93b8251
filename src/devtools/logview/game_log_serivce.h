// The in-game log capture: keeps the last messages of the debug log in memory (500 overall and 500 of each kind)
// and raises an event with each one, for the log viewer, which it opens on a canvas of its own above every
// dialog and outside the dialog stack. A persistent manager of debug mode; the first instance is the one reached.
// Nothing is written to disk here.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/log.h"
#include "engine/ref.h"
#include "framework/core/game_object_event.h"
#include "framework/core/singleton.h"

namespace engine {
class Canvas;
}

namespace larder {

struct LogPack {
  std::string time;
  std::string logString;
  std::string stackTrace;
  engine::LogType logType = engine::LogType::Log;
};

class GameLogSerivce : public engine::Component, public Singleton<GameLogSerivce> {
 public:
  static constexpr const char* DF = "HH:mm:ss";
  static constexpr const char* kViewerNickName = "9002";

  int maxLength = 500;
  engine::Ref<engine::Canvas> canvas;
  std::deque<LogPack> logList;
  std::map<engine::LogType, std::deque<LogPack>> logMap;

  const std::deque<LogPack>& GetLogs() const { return logList; }
  std::deque<LogPack>& GetLogs(engine::LogType logType) { return logMap[logType]; }
  GameObjectEvent<LogPack>& GetOnLogChangeEvent() { return onLogChange_; }
  void Clear();
  void ShowLogs();
  void CloseLogs();
  bool IsShowing() const;
  // One message, as the log hands it over.
  void Capture(engine::LogType type, const std::string& message, const std::string& trace);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  int listener_ = -1;
  bool capturing_ = false;
  GameObjectEvent<LogPack> onLogChange_;
};

// The service with its canvas, as a persistent manager template.
void BuildGameLogSerivce(engine::Node& root);

}  // namespace larder
