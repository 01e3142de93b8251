/*
 * Plays the part of an ad network inside the game's own World. A load only queues its outcome;
 * when that is delivered the unit is marked ready and the listener is told. Showing a ready unit
 * uses up the mark, opens a card and freezes the clock, and EndCard undoes both and reports the
 * result. Banners take a path of their own, with one loaded flag and a strip that leaves the clock
 * alone.
 */
#include "standins/local_ad_network.h"

#include "engine/log.h"
#include "platform/ads/banner_ad.h"
#include "standins/deliveries.h"
#include "standins/stand_in_screens.h"

namespace larder {
namespace {

const char* FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Rewarded:
      return "REWARDED";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Banner:
      return "BANNER";
  }
  return "";
}

}  // namespace

void LocalAdNetwork::Initialize(std::function<void(const SdkConfiguration&)> onInitialized) {
  Deliveries::Of(world_).Post([onInitialized = std::move(onInitialized)] {
    if (onInitialized) onInitialized({.consentFlowUserGeography = ConsentGeography::Other});
  });
}

void LocalAdNetwork::Post(AdFormat format, Callback callback) {
  // The network is held weakly and the listener is looked up at delivery, not at posting. An
  // answer that outlives the network is dropped, and one posted before Subscribe still reaches a
  // listener set in the meantime.
  Deliveries::Of(world_).Post([self = weak_from_this(), format, callback = std::move(callback)] {
    auto network = self.lock();
    if (!network) return;
    if (AdListener* listener = network->listeners_[format].Get()) callback(*listener);
  });
}

AdInfo LocalAdNetwork::Info(AdFormat format, const std::string& adUnitId, double revenue) const {
  return {.adUnitIdentifier = adUnitId, .adFormat = FormatName(format), .networkName = "Local", .revenue = revenue};
}

bool LocalAdNetwork::Ready(AdFormat format, const std::string& adUnitId) const {
  auto it = ready_.find({format, adUnitId});
  return it != ready_.end() && it->second;
}

// A forced failure is used up by each load, even one the mode would refuse anyway: with
// failNextLoads at 2, two loads fail and the third depends on served alone.
void LocalAdNetwork::Load(AdFormat format, const std::string& adUnitId, bool served) {
  const bool fails = failNextLoads > 0 || !served;
  if (failNextLoads > 0) --failNextLoads;
  if (fails) {
    Post(format, [adUnitId](AdListener& l) { l.OnAdLoadFailed(adUnitId, {kNoFill, "no fill"}); });
    return;
  }
  const AdInfo info = Info(format, adUnitId, 0);
  // Goes to the queue directly instead of through Post, because the unit must become ready even
  // when nobody listens. The mark is set before OnAdLoaded, so a listener may show the ad from
  // within that callback.
  Deliveries::Of(world_).Post([self = weak_from_this(), format, adUnitId, info] {
    auto network = self.lock();
    if (!network) return;
    network->ready_[{format, adUnitId}] = true;
    if (AdListener* listener = network->listeners_[format].Get()) listener->OnAdLoaded(adUnitId, info);
  });
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
  Load(AdFormat::Rewarded, adUnitId, mode_ != LocalAds::None);
}

void LocalAdNetwork::LoadInterstitial(const std::string& adUnitId) {
  Load(AdFormat::Interstitial, adUnitId, mode_ == LocalAds::All);
}

void LocalAdNetwork::OpenCard(AdFormat format, const std::string& adUnitId) {
  // One load pays for one showing; the unit has to be loaded again before the next.
  ready_[{format, adUnitId}] = false;
  cardFormat_ = format;
  cardUnit_ = adUnitId;
  // The scale has to be read before it is set to 0, or EndCard would restore a stopped clock.
  savedTimeScale_ = world_.Time().TimeScale();
  world_.Time().SetTimeScale(0);
  // Builds the two card callbacks from one body; each holds the network weakly, so a card that
  // outlives it does nothing.
  auto end = [self = weak_from_this()](bool watched) {
    return [self, watched] {
      if (auto network = self.lock()) network->EndCard(watched);
    };
  };
  const bool video = format == AdFormat::Rewarded;
  card_ = &BuildAdCard(world_, {.title = video ? "Rewarded video" : "Advertisement",
                                .seconds = video ? kVideoSeconds : 0,
                                .closeLabel = video ? "Skip" : "Close",
                                .onDone = end(true),
                                .onClose = end(false)});
  const AdInfo info = Info(format, adUnitId, video ? kVideoRevenue : kInterstitialRevenue);
  Post(format, [adUnitId, info](AdListener& l) { l.OnAdDisplayed(adUnitId, info); });
  Post(format, [adUnitId, info](AdListener& l) { l.OnAdRevenuePaid(adUnitId, info); });
}

void LocalAdNetwork::Show(AdFormat format, const std::string& adUnitId) {
  // A second card is refused while one is up; otherwise it would overwrite cardUnit_ and save the
  // frozen scale of 0 as the one to restore.
  if (card_ || !Ready(format, adUnitId)) {
    const AdInfo info = Info(format, adUnitId, 0);
    Post(format, [adUnitId, info](AdListener& l) { l.OnAdDisplayFailed(adUnitId, {-1, "not ready"}, info); });
    return;
  }
  OpenCard(format, adUnitId);
}

void LocalAdNetwork::EndCard(bool watched) {
  // Only the first ending counts. A further call finds no card and returns, so a reward cannot be
  // posted twice by a late button press.
  if (!card_) return;
  world_.Destroy(*card_);
  card_.Reset();
  world_.Time().SetTimeScale(savedTimeScale_);
  const AdInfo info = Info(cardFormat_, cardUnit_, 0);
  const std::string unit = cardUnit_;
  // An interstitial's onDone also passes true, so the format is tested as well; only a rewarded
  // card pays.
  if (watched && cardFormat_ == AdFormat::Rewarded) {
    Post(cardFormat_, [unit, info](AdListener& l) { l.OnAdReceivedReward(unit, {"reward", 1}, info); });
  }
  Post(cardFormat_, [unit, info](AdListener& l) { l.OnAdHidden(unit, info); });
}

// Loads without drawing anything; the strip appears with ShowBanner. Forced failures come from the
// same counter as the other formats.
void LocalAdNetwork::CreateBanner(const std::string& adUnitId) {
  if (mode_ != LocalAds::All || failNextLoads > 0) {
    if (failNextLoads > 0) --failNextLoads;
    Post(AdFormat::Banner, [adUnitId](AdListener& l) { l.OnAdLoadFailed(adUnitId, {kNoFill, "no fill"}); });
    return;
  }
  const AdInfo info = Info(AdFormat::Banner, adUnitId, 0);
  Deliveries::Of(world_).Post([self = weak_from_this(), adUnitId, info] {
    auto network = self.lock();
    if (!network) return;
    network->bannerLoaded_ = true;
    if (AdListener* listener = network->listeners_[AdFormat::Banner].Get()) listener->OnAdLoaded(adUnitId, info);
  });
}

void LocalAdNetwork::ShowBanner(const std::string& adUnitId) {
  // A call before the load has been delivered is dropped, not remembered. While the strip is up
  // further calls do nothing, so revenue is reported once per appearance.
  if (!bannerLoaded_ || banner_) return;
  banner_ = &BuildBannerStrip(world_, BannerAd::kStripHeight);
  const AdInfo info = Info(AdFormat::Banner, adUnitId, kBannerRevenue);
  Post(AdFormat::Banner, [adUnitId, info](AdListener& l) { l.OnAdRevenuePaid(adUnitId, info); });
}

void LocalAdNetwork::HideBanner(const std::string& /*adUnitId*/) {
  // bannerLoaded_ stays set, so the banner can be shown again without another CreateBanner.
  if (!banner_) return;
  world_.Destroy(*banner_);
  banner_.Reset();
}

}  // namespace larder
