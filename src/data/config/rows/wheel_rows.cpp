/*
 * Validates the steps of the reward tracks and runs the star wheel's claim. Progress and readiness
 * are measured against the star record's current count, which reads as 0 without a record manager.
 * RecPrize does not test readiness itself, so its caller has to ask RecEnable first.
 */
#include "data/config/rows/wheel_rows.h"

#include <fmt/format.h>

#include "data/ports.h"
#include "data/records/record_mgr.h"

namespace data {
namespace {

// Shared by the three tracks whose rows have a goal and rewards; the first problem found is the
// one returned.
std::string CheckSteps(int wheel, int mu, const std::vector<Tol>& tol) {
  if (wheel < 1) return "a step number below 1";
  if (mu <= 0) return fmt::format("step {} needs nothing to reach", wheel);
  if (tol.empty()) return fmt::format("step {} has no reward", wheel);
  for (const auto& t : tol) {
    if (auto problem = t.Check(); !problem.empty()) return fmt::format("step {}: {}", wheel, problem);
  }
  return "";
}

int SpendableStars() {
  auto* mgr = RecordMgr::Ins();
  return mgr ? mgr->starRecords->starCount : 0;
}

}  // namespace

std::string CollectionJson::Check() const { return CheckSteps(wheel, mu, tol); }
std::string StarJson::Check() const { return CheckSteps(wheel, mu, tol); }
std::string VictoryJson::Check() const { return CheckSteps(wheel, mu, tol); }

std::string BatterJson::Check() const {
  if (wheel < 1 || add < 0 || time <= 0) return fmt::format("combo {} has a wrong amount", wheel);
  return "";
}

float StarJson::GetProgress() const {
  // A goal of 0 gives no progress instead of a division by zero.
  return mu == 0 ? 0.0f : static_cast<float>(SpendableStars()) / static_cast<float>(mu);
}

std::string StarJson::GetProgressStr() const { return fmt::format("{}/ {}", SpendableStars(), mu); }

bool StarJson::RecEnable() const { return SpendableStars() >= mu; }

void StarJson::RecPrize() const {
  auto* mgr = RecordMgr::Ins();
  if (!mgr) return;
  // The source labels are set before AddRes so that they are already in place when the rewards are
  // granted.
  AnalyticsSources::coinGet = std::string(AnalyticsSources::kStarCollect);
  AnalyticsSources::propGet = std::string(AnalyticsSources::kStarCollect);
  auto& stars = *mgr->starRecords;
  // Stars above the goal carry over: 12 stars with mu 5 leave 7 for the next step.
  stars.starCount = std::max(0, stars.starCount - mu);
  mgr->resRecords->AddRes(tol);
  stars.GenNextWheelData();
}

}  // namespace data
