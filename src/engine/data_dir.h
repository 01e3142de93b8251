// The player's data folder: saves, preferences and the log. Opening it takes an exclusive lock, so a second
// game on the same folder is refused instead of racing the first one's saves.
#pragma once

#include <string>

namespace engine {

class DataDir {
 public:
  DataDir() = default;
  DataDir(const DataDir&) = delete;
  DataDir& operator=(const DataDir&) = delete;
  ~DataDir();

  // Creates the folder when needed. On failure returns false with a one-line reason in `error`.
  bool Open(const std::string& path, std::string& error);
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  // The default folder: $XDG_DATA_HOME/larder, else ~/.local/share/larder.
  static std::string DefaultPath();

 private:
  std::string path_;
  int lockFd_ = -1;
};

// A random identifier made once per install and kept in the data folder, as a lowercase GUID.
std::string DeviceId(const DataDir& dir);

// Opens an http(s) address in the desktop's browser without a shell. Anything else is refused. Tests and the
// drive replace the opener to see what would have been opened.
bool OpenUrl(const std::string& url);
void SetUrlOpener(bool (*opener)(const std::string& url));

}  // namespace engine
