// Stand-ins for the ports that record tests look through.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/ports.h"

namespace data::testing {

// Writes every call as one line into a single list, so a test can compare both content and order.
// CoinGet with "racing", 20 and 550 becomes "coin_get racing 20 550".
struct FakeAnalytics : AnalyticsPort {
  std::vector<std::string> sent;
  void CoinGet(std::string_view s, int n, int l) override { sent.push_back(fmt::format("coin_get {} {} {}", s, n, l)); }
  void PropGet(std::string_view t, std::string_view s, int n, int l) override {
    sent.push_back(fmt::format("prop_get {} {} {} {}", t, s, n, l));
  }
  void CoinUse(std::string_view s, int n, int l) override { sent.push_back(fmt::format("coin_use {} {} {}", s, n, l)); }
  void PropUse(std::string_view t, std::string_view s, int n, int l) override {
    sent.push_back(fmt::format("prop_use {} {} {} {}", t, s, n, l));
  }
  void StarGet(std::string_view s, int n) override { sent.push_back(fmt::format("star_get {} {}", s, n)); }
  void StarCollect(int r, int l) override { sent.push_back(fmt::format("star_collect {} {}", r, l)); }
  void CollectionChallenge(int r, int l) override { sent.push_back(fmt::format("collection {} {}", r, l)); }
  void UserAdd(std::string_view k, int v) override { sent.push_back(fmt::format("add {} {}", k, v)); }
  void UserSetOnce(std::string_view k, int v) override { sent.push_back(fmt::format("once {} {}", k, v)); }
};

// Connects a fake for the life of a test and clears the sources it read.
template <class P, class F>
struct Connected {
  std::shared_ptr<F> fake = std::make_shared<F>();
  // The slot is weak and the fake is owned here, so the port lives no longer than this object.
  // Whatever the slot held before is overwritten and not put back.
  std::weak_ptr<P>& slot;
  explicit Connected(std::weak_ptr<P>& s) : slot(s) { slot = fake; }
  ~Connected() {
    slot.reset();
    // The sources are static and outlive the test; a value left set would add source lines to the
    // analytics of a later one.
    AnalyticsSources::coinGet.clear();
    AnalyticsSources::propGet.clear();
    AnalyticsSources::coinUse.clear();
  }
  F* operator->() { return fake.get(); }
};

}  // namespace data::testing
