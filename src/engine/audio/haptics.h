// Haptics rumbles the first force-feedback device SDL finds, for a tap or a clear that should be felt. The
// application owns it; where there is no such device every call is a no-op.
#pragma once

#include <memory>

namespace engine {

class Haptics {
 public:
  Haptics();
  ~Haptics();
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  // False when there is nothing to rumble.
  bool Init();
  void Shutdown();
  bool IsAvailable() const;
  void Vibrate(int milliseconds);
  // The rumbles asked for so far, whether or not a device played them.
  int Requests() const { return requests_; }

 private:
  struct Device;
  std::unique_ptr<Device> device;
  int requests_ = 0;
};

}  // namespace engine
