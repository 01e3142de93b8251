/*
 * Keeps all logging state in one process-wide object that the static methods share. A write
 * records errors, prints to stderr if allowed, appends to the open file, and then calls the
 * listeners. Once its byte count passes the limit, the file is renamed aside and a new one
 * started, so one older file is kept beside it.
 */
#include "engine/log.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::FILE* file = nullptr;
  std::string path;
  size_t maxBytes = 0;
  size_t written = 0;
  bool verbose = false;
  bool echo = true;
  bool dispatching = false;
  int nextId = 1;
  std::vector<std::pair<int, Log::Listener>> listeners;
  std::vector<std::string> errors;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

const char* TypeName(LogType type) {
  switch (type) {
    case LogType::Error:
      return "error";
    case LogType::Assert:
      return "assert";
    case LogType::Warning:
      return "warning";
    case LogType::Log:
      return "info";
    case LogType::Exception:
      return "exception";
  }
  return "info";
}

// Replaces any earlier ".1" file. The rename's error is ignored: logging then goes on at the same
// path, which "w" empties.
void Rotate(LogState& s) {
  if (!s.file) return;
  std::fclose(s.file);
  std::error_code ec;
  std::filesystem::rename(s.path, s.path + ".1", ec);
  s.file = std::fopen(s.path.c_str(), "w");
  s.written = 0;
}

}  // namespace

bool Log::OpenFile(const std::string& path, size_t maxBytes) {
  auto& s = State();
  CloseFile();
  s.path = path;
  s.maxBytes = maxBytes;
  std::error_code ec;
  // Bytes already in the file count towards the limit, since it is opened for appending.
  s.written = std::filesystem::exists(path, ec) ? static_cast<size_t>(std::filesystem::file_size(path, ec)) : 0;
  s.file = std::fopen(path.c_str(), "a");
  if (s.file && s.written > maxBytes) Rotate(s);
  return s.file != nullptr;
}

void Log::CloseFile() {
  auto& s = State();
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void Log::SetVerbose(bool verbose) { State().verbose = verbose; }
void Log::SetEcho(bool echo) { State().echo = echo; }
void Log::Write(LogType type, std::string_view message) {
  auto& s = State();
  const bool isError = type == LogType::Error || type == LogType::Exception || type == LogType::Assert;
  if (isError) s.errors.emplace_back(message);
  if (s.echo && (s.verbose || isError)) {
    std::fprintf(stderr, "[%s] %.*s\n", TypeName(type), static_cast<int>(message.size()), message.data());
  }
  if (s.file) {
    const int n = std::fprintf(s.file, "[%s] %.*s\n", TypeName(type), static_cast<int>(message.size()), message.data());
    std::fflush(s.file);
    if (n > 0) s.written += static_cast<size_t>(n);
    if (s.written > s.maxBytes) Rotate(s);
  }
  // A write made by a listener stops here, after its file and stderr output.
  if (s.dispatching) return;
  s.dispatching = true;
  const std::string text(message);
  // Listeners may add or remove listeners while being called, so the loop walks a copy; one
  // removed meanwhile still gets this message.
  const auto listeners = s.listeners;
  for (const auto& [id, listener] : listeners) listener(type, text, std::string());
  s.dispatching = false;
}

int Log::AddListener(Listener listener) {
  auto& s = State();
  s.listeners.emplace_back(s.nextId, std::move(listener));
  return s.nextId++;
}

void Log::RemoveListener(int id) {
  auto& l = State().listeners;
  std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

const std::vector<std::string>& Log::Errors() { return State().errors; }
void Log::ClearErrors() { State().errors.clear(); }

}  // namespace engine
