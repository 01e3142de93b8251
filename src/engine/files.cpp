#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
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
  const std::string temp = path + ".tmp";
  struct stat existing{};
  const bool replacing = ::stat(path.c_str(), &existing) == 0;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error("Cannot write {}: {}", temp, std::strerror(errno));
    return false;
  }
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Log::Error("Cannot write {}: {}", temp, std::strerror(errno));
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  const bool flushed = ::fsync(fd) == 0;
  const int flushError = errno;
  if (::close(fd) != 0 || !flushed) {
    Log::Error("Cannot flush {}: {}", temp, std::strerror(flushed ? errno : flushError));
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Log::Error("Cannot replace {}: {}", path, std::strerror(errno));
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

bool KeepBadCopy(const std::string& path) {
  std::error_code ec;
  std::filesystem::copy_file(path, path + ".bad", std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    Log::Error("Cannot keep a copy of {}: {}", path, ec.message());
    return false;
  }
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace engine
