// The round's targets as rules: how many of each kind are to be collected and how many have been, counted as
// elements enter the row (or the magnifier takes them from the heap) and uncounted as the gloves put them back.
// Also keeps the count of every other kind and of keys. Plain data; the board owns one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace mode3d {

class TargetUI {
 public:
  struct Target {
    std::string kind;
    int wanted = 0;
  };

  void SetTargets(std::vector<Target> targets);
  const std::vector<Target>& Targets() const { return targets_; }

  void RecEle(std::string_view kind, int count = 1);
  // False (and a log line) when the kind was never counted or the count would fall below zero.
  bool PopEle(std::string_view kind, int count = 1);
  int Collected(std::string_view kind) const;
  // Still to collect of a target kind (never below zero); 0 for kinds that are no target.
  int Remaining(std::string_view kind) const;
  bool IsTarget(std::string_view kind) const;
  // The target kinds not yet met, in target order.
  std::vector<std::string> Unfinished() const;
  // Every target met (a round without targets is never won by them).
  bool AllMet() const;

 private:
  std::vector<Target> targets_;
  std::map<std::string, int, std::less<>> collected_;
};

}  // namespace mode3d
