// A plain, process-wide object made on first use, for state that belongs to no scene. It holds nothing yet; the
// process owns the one instance.
#pragma once

namespace larder {

class SingletonTemp {
 public:
  static SingletonTemp& Ins() {
    static SingletonTemp ins;
    return ins;
  }

 private:
  SingletonTemp() = default;
};

}  // namespace larder
