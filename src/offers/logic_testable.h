// The hook a home-scene test uses to take an activity off the screen: the logic hides its icon.
#pragma once

namespace larder {

class ILogicTestable {
 public:
  virtual ~ILogicTestable() = default;
  virtual void OnClose() = 0;
};

}  // namespace larder
