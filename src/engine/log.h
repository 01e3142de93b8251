// The debug log. Lines go to a size-capped file in the data folder, to stderr (everything in debug mode, errors
// otherwise) and to listeners such as the in-game log viewer. A listener that logs is not called again re-entrantly.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Log {
 public:
  using Listener = std::function<void(LogType type, const std::string& message, const std::string& trace)>;

  // Opens (or rotates) the log file; without one, lines go only to stderr and listeners.
  static bool OpenFile(const std::string& path, size_t maxBytes = size_t{2} * 1024 * 1024);
  static void CloseFile();
  static void SetVerbose(bool verbose);
  // Off while the program starts, so that a refusal prints one line of its own instead of the log's.
  static void SetEcho(bool echo);

  static void Write(LogType type, std::string_view message);
  static void Info(std::string_view message) { Write(LogType::Log, message); }
  static void Warning(std::string_view message) { Write(LogType::Warning, message); }
  static void Error(std::string_view message) { Write(LogType::Error, message); }

  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogType::Log, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogType::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogType::Error, fmt::format(f, std::forward<A>(a)...));
  }

  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  // Error lines written since start (the drive reports them).
  static const std::vector<std::string>& Errors();
  static void ClearErrors();
};

}  // namespace engine
