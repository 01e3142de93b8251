/*
 * Claims the data folder for one running game, keeps the install's identifier in it, and passes
 * checked web addresses to a replaceable opener. Open creates the folder, takes the lock, then
 * proves that a write works, and sets the path only when all three succeed; DeviceId builds its
 * file name on that path, so Open comes first.
 */
#include "engine/data_dir.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/files.h"
#include "engine/guid.h"
#include "engine/log.h"

namespace engine {

DataDir::~DataDir() {
  if (lockFd_ >= 0) ::close(lockFd_);
}

std::string DataDir::DefaultPath() {
  // An empty variable counts as unset, or the folder would land at the file system's root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/larder";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/larder";
  return "larder-data";
}

bool DataDir::Open(const std::string& path, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec || !std::filesystem::is_directory(path, ec)) {
    error = fmt::format("cannot use data folder {}: {}", path, ec ? ec.message() : "not a folder");
    return false;
  }
  const std::string lockPath = path + "/.lock";
  // O_CLOEXEC matters here: a flock lock belongs to the open file, so a spawned program that
  // inherited it could keep the folder locked after the game ends.
  lockFd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0) {
    error = fmt::format("cannot write to data folder {}: {}", path, std::strerror(errno));
    return false;
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    error = fmt::format("another game is already using the data folder {}", path);
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
  }
  const std::string probe = path + "/.write-test";
  if (std::string why; !WriteFileAtomic(probe, "ok", why)) {
    error = fmt::format("cannot write to data folder {} ({})", path, why);
    return false;
  }
  std::filesystem::remove(probe, ec);
  path_ = path;
  return true;
}

std::string DeviceId(const DataDir& dir) {
  const std::string file = dir.File("device_id");
  if (auto text = ReadFile(file)) {
    std::string id = *text;
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    // A GUID as text is 36 characters; a cut or empty file fails this and is replaced by a new
    // identifier.
    if (id.size() == 36) return id;
  }
  std::string id = RandomGuid();
  // If this write fails the identifier is still returned, but a later call may make a different
  // one.
  WriteFileAtomic(file, id + "\n");
  return id;
}

namespace {

bool SpawnOpener(const std::string& url) {
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
    Log::Warning("Cannot open {}: no xdg-open", url);
    return false;
  }
  // Reap it in the background: the browser outlives the opener anyway.
  int status = 0;
  ::waitpid(pid, &status, WNOHANG);
  return true;
}

bool (*gOpener)(const std::string&) = &SpawnOpener;

}  // namespace

void SetUrlOpener(bool (*opener)(const std::string& url)) { gOpener = opener ? opener : &SpawnOpener; }

bool OpenUrl(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  // The cast keeps bytes from 0x80 up out of the control range where char is signed, so UTF-8
  // addresses pass.
  const bool clean =
      std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
  if (!web || !clean || url.size() > 2048) {
    Log::Warning("Refused to open address: {}", url.substr(0, 80));
    return false;
  }
  return gOpener(url);
}

}  // namespace engine
