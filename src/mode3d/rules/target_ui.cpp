/*
 * Keeps a tally per kind beside the list of targets and works out each answer from them when
 * asked, with no stored result to go stale. SetTargets empties the tally; RecEle and PopEle then
 * move it up and down.
 */
#include "mode3d/rules/target_ui.h"

#include <algorithm>

#include "engine/log.h"

namespace mode3d {

void TargetUI::SetTargets(std::vector<Target> targets) {
  targets_ = std::move(targets);
  collected_.clear();
}

void TargetUI::RecEle(std::string_view kind, int count) {
  auto it = collected_.find(kind);
  if (it == collected_.end()) it = collected_.emplace(std::string(kind), 0).first;
  it->second += count;
}

bool TargetUI::PopEle(std::string_view kind, int count) {
  auto it = collected_.find(kind);
  if (it == collected_.end()) {
    engine::Log::Error("{} is not counted", kind);
    return false;
  }
  // The check comes before the change, so a refused call leaves the count as it was.
  if (it->second - count < 0) {
    engine::Log::Error("{}: {} counted, {} taken back would leave {}", kind, it->second, count, it->second - count);
    return false;
  }
  it->second -= count;
  return true;
}

int TargetUI::Collected(std::string_view kind) const {
  auto it = collected_.find(kind);
  return it == collected_.end() ? 0 : it->second;
}

bool TargetUI::IsTarget(std::string_view kind) const {
  return std::any_of(targets_.begin(), targets_.end(), [&](const Target& t) { return t.kind == kind; });
}

int TargetUI::Remaining(std::string_view kind) const {
  // The first entry decides for a kind listed twice. With 5 wanted and 7 collected the answer is
  // 0, not -2.
  for (const auto& t : targets_) {
    if (t.kind == kind) return std::max(0, t.wanted - Collected(kind));
  }
  return 0;
}

std::vector<std::string> TargetUI::Unfinished() const {
  std::vector<std::string> out;
  for (const auto& t : targets_) {
    if (Remaining(t.kind) > 0) out.push_back(t.kind);
  }
  return out;
}

bool TargetUI::AllMet() const { return !targets_.empty() && Unfinished().empty(); }

}  // namespace mode3d
