#include "data/records/offers/pass/pass_json.h"

#include <fmt/format.h>

#include "framework/extensions/common_extensions.h"

namespace larder {
namespace {

std::string CheckList(const std::vector<Tol>& list, std::string_view what) {
  if (list.empty()) return fmt::format("it has no {} reward", what);
  for (const auto& t : list) {
    if (auto problem = t.Check(); !problem.empty()) return problem;
  }
  return "";
}

}  // namespace

int PassJson::GetIntId() const { return CommonExtensions::GetIntNumber(id); }

std::string PassJson::Check() const {
  if (GetIntId() <= 0) return fmt::format("tier {} has no number", id);
  if (sm <= 0) return fmt::format("tier {} costs no keys", id);
  if (auto p = CheckList(tol, "free"); !p.empty()) return fmt::format("tier {}: {}", id, p);
  if (auto p = CheckList(shoptol, "premium"); !p.empty()) return fmt::format("tier {}: {}", id, p);
  return "";
}

std::string FlowerPassJson::Check() const {
  if (GetIntId() <= 0) return fmt::format("tier {} has no number", id);
  if (total <= 0 || sm <= 0) return fmt::format("tier {} needs a total and a range", id);
  if (auto p = CheckList(tol, "free"); !p.empty()) return fmt::format("tier {}: {}", id, p);
  if (auto p = CheckList(shoptol, "gold"); !p.empty()) return fmt::format("tier {}: {}", id, p);
  return "";
}

}  // namespace larder
