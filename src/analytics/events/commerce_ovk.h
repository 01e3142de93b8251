// The payloads of money and ads: a purchase and its outcome, rewarded videos and interstitials.
#pragma once

#include <string>
#include <string_view>

#include "analytics/events/base_ovk_pro.h"

namespace larder {

// "purchase": made at the request, sent once its outcome is known.
class PurchaseOvk : public BaseOvkPro {
 public:
  static constexpr std::string_view success = "success";
  static constexpr std::string_view failed = "failed";
  static constexpr std::string_view quit = "quit";
  static constexpr std::string_view verify_failed = "verify_failed";

  std::string purchase_id;
  std::string purchase_handle;
  float purchase_price = 0;
  std::string purchase_currency;
  std::string purchase_order_id;
  float dollar = 0;
  int purchase_type = 0;
  std::string ToString() const override { return "purchase"; }
};
BOOST_DESCRIBE_STRUCT(PurchaseOvk, (BaseOvkPro),
                      (purchase_id, purchase_handle, purchase_price, purchase_currency, purchase_order_id, dollar,
                       purchase_type))

// "ads_video": a rewarded-video button shown, or a video shown, clicked or completed.
class VideoOvk : public BaseOvkPro {
 public:
  static constexpr std::string_view show_button = "show_button";
  static constexpr std::string_view show_ad = "show_ad";
  static constexpr std::string_view click_ad = "click_ad";
  static constexpr std::string_view complete_ad = "complete_ad";
  // The placement of the rewarded video now being shown.
  static inline std::string static_event_page;

  std::string event_page;
  std::string ads_platform;
  std::string ads_status;
  double ads_price = 0;

  VideoOvk() = default;
  // For an ad being shown: the current placement, the ad's network and its revenue.
  VideoOvk(std::string_view networkName, double revenue)
      : event_page(static_event_page), ads_platform(networkName), ads_price(revenue) {}
  std::string ToString() const override { return "ads_video"; }
};
BOOST_DESCRIBE_STRUCT(VideoOvk, (BaseOvkPro), (event_page, ads_platform, ads_status, ads_price))

// "interstitialad": an interstitial shown or clicked.
class InterstitialOvk : public BaseOvkPro {
 public:
  static constexpr std::string_view show_ad = "show_ad";
  static constexpr std::string_view click_ad = "click_ad";

  std::string event_page;
  std::string ads_platform;
  std::string ads_status;
  std::string ToString() const override { return "interstitialad"; }
};
BOOST_DESCRIBE_STRUCT(InterstitialOvk, (BaseOvkPro), (event_page, ads_platform, ads_status))

}  // namespace larder
