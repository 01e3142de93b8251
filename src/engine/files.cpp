#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/log.h"

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return buffer.str();
}

bool WriteFileAtomic(const std::string& path, std::string_view content) {
  std::string error;
  if (WriteFileAtomic(path, content, error)) return true;
  Log::Error(error);
  return false;
}

bool WriteFileAtomic(const std::string& path, std::string_view content, std::string& error) {
  const std::string temp = path + ".tmp";
  struct stat existing{};
  const bool replacing = ::stat(path.c_str(), &existing) == 0;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = fmt::format("Cannot write {}: {}", temp, std::strerror(errno));
    return false;
  }
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = fmt::format("Cannot write {}: {}", temp, n < 0 ? std::strerror(errno) : "nothing written");
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  const bool flushed = ::fsync(fd) == 0;
  const int flushError = errno;
  if (::close(fd) != 0 || !flushed) {
    error = fmt::format("Cannot flush {}: {}", temp, std::strerror(flushed ? errno : flushError));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = fmt::format("Cannot replace {}: {}", path, std::strerror(errno));
    ::unlink(temp.c_str());
    return false;
  }
  // The content was flushed before the rename, so after a power cut the path holds the old file or the new one.
  // A rename that replaces a file needs no more: should the cut undo it, the previous save comes back whole. Only
  // a new name is flushed in its folder, so that a file once written cannot vanish; replacing a file is by far
  // the common case, and the folder flush would cost it about a third of its time.
  if (!replacing) {
    const std::string dir = std::filesystem::path(path).parent_path().string();
    const int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  return true;
}

std::optional<std::string> KeepBadCopy(const std::string& path) {
  constexpr int kMostCopies = 20;
  std::error_code ec;
  for (int n = 1; n <= kMostCopies; ++n) {
    const std::string aside = n == 1 ? path + ".bad" : fmt::format("{}.bad.{}", path, n);
    if (std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      Log::Error("Cannot move {} aside to {}: {}", path, aside, ec.message());
      return std::nullopt;
    }
    return aside;
  }
  std::filesystem::remove_all(path, ec);
  Log::Error("{} kept copies of {} already; this damaged one is removed{}", kMostCopies, path,
             ec ? " (it could not be: " + ec.message() + ")" : "");
  return std::nullopt;
}

namespace {

struct HealthState {
  std::set<std::string> failing;
  std::map<int, SaveHealth::Listener> listeners;
  int nextId = 1;
};

HealthState& Health() {
  static HealthState state;
  return state;
}

void Tell(bool failing) {
  // A copy: a listener may add or remove listeners.
  const auto listeners = Health().listeners;
  for (const auto& [id, listener] : listeners) listener(failing);
}

}  // namespace

void SaveHealth::Failed(const std::string& path, const std::string& why) {
  HealthState& h = Health();
  if (!h.failing.insert(path).second) return;
  Log::Error("{}; kept in memory and written again as soon as the disk takes it", why);
  if (h.failing.size() == 1) Tell(true);
}

void SaveHealth::Written(const std::string& path) {
  HealthState& h = Health();
  if (h.failing.erase(path) == 0) return;
  Log::Info("{} is written again", path);
  if (h.failing.empty()) Tell(false);
}

bool SaveHealth::Failing() { return !Health().failing.empty(); }
bool SaveHealth::Failing(const std::string& path) { return Health().failing.contains(path); }

int SaveHealth::AddListener(Listener listener) {
  const int id = Health().nextId++;
  Health().listeners.emplace(id, std::move(listener));
  return id;
}

void SaveHealth::RemoveListener(int id) { Health().listeners.erase(id); }

void SaveHealth::Reset() { Health().failing.clear(); }

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace engine
