// What a home logic of an offer lets a test do beyond the home's own start: put its icon or bar away.
#pragma once

namespace larder {

class ILogicTestable {
 public:
  virtual ~ILogicTestable() = default;
  // Hides what the logic shows on the home screen.
  virtual void OnClose() = 0;
};

}  // namespace larder
