/*
 * Adapts two data ports to the offers' records, looking up the record manager on each call, so
 * that without one the pass counts as not purchased and gained stars are ignored.
 */
#include "data/records/offers/offer_ports.h"

#include <algorithm>
#include <memory>

#include "data/ports.h"
#include "data/records/record_mgr.h"

namespace larder {
namespace {

class PremiumPass final : public PassPort {
 public:
  bool IsPurchased() override {
    RecordMgr* mgr = RecordMgr::Ins();
    return mgr && mgr->passRecords->IsPurchased();
  }
};

class StarExchangeFeed final : public StarFeedPort {
 public:
  void OnStarsGained(int count) override {
    if (RecordMgr* mgr = RecordMgr::Ins()) mgr->starExchangeRecords->OnStarsGained(count);
  }
};

}  // namespace

void ConnectOfferPorts() {
  // The feed list holds weak pointers, so these statics keep the feed alive.
  static const auto pass = std::make_shared<PremiumPass>();
  static const auto feed = std::make_shared<StarExchangeFeed>();
  DataPorts().pass = pass;
  auto& feeds = DataPorts().starFeeds;
  // A repeated call must not add the feed twice, or each star would count double.
  const bool fed = std::any_of(feeds.begin(), feeds.end(),
                               [](const std::weak_ptr<StarFeedPort>& f) { return f.lock().get() == feed.get(); });
  if (!fed) feeds.push_back(feed);
}

}  // namespace larder
