/*
 * Builds the platform's components on one node and the ad formats on a child node, copying the
 * settings into them. The order of the Add calls matters where one component looks up another, as
 * PayLogic does with PurchaseSDK.
 */
#include "platform/platform_managers.h"

#include "analytics/bridges/adjust_sdk.h"
#include "analytics/bridges/firebase_sdk.h"
#include "analytics/bridges/orvo_tools.h"
#include "analytics/bridges/wm_data_agent_sdk.h"
#include "data/config/tables/id_query_mgr.h"
#include "data/config/tables/table_manager.h"
#include "platform/ads/ad_logic.h"
#include "platform/ads/banner_ad.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/max_apis.h"
#include "platform/ads/video_ad.h"
#include "platform/conversion/adjust_firebase.h"
#include "platform/purchase/pay_logic.h"
#include "platform/purchase/purchase_sdk.h"
#include "platform/purchase/shop_json.h"

namespace larder {

void AddPlatformManagers(engine::Node& node, const PlatformSettings& settings) {
  // The global id look-up answers a shop row's purchase key ("ShopJson2") with the row itself.
  IDQueryMgr::SetSource(ShopJson::kTable, [] {
    std::vector<std::shared_ptr<JsonBase>> out;
    // The rows are fetched at each call of the source, not when it is registered; without a table
    // the answer is an empty list.
    if (auto* rows = MainRows<ShopJson>()) out.assign(rows->begin(), rows->end());
    return out;
  });
  if (IDQueryMgr* ids = IDQueryMgr::Ins()) ids->ClearCaches();
  node.Add<OrvoTools>().deviceId = settings.deviceId;
  node.Add<AdjustSDK>();
  auto& firebase = node.Add<FirebaseSDK>();
  node.Add<WmDataAgentSDK>();
  node.Add<ADLogic>();
  // PurchaseSDK reads this text in its OnCreate, so it must be set before that runs. PurchaseSDK
  // also has to exist before PayLogic's OnCreate, which looks for it once to install its grant
  // hook.
  node.Add<PurchaseSDK>().asset = settings.skuTable;
  node.Add<PayLogic>();
  node.Add<AdjustFirebase>();
  node.Add<Adjust2025_1_25>().configs = settings.attributionLevels;

  engine::Node& ads = node.AddChild("MaxApis");
  auto& root = ads.Add<MaxApis>();
  root.RewardedAdUnitId = settings.rewardedAdUnitId;
  root.InterstitialAdUnitId = settings.interstitialAdUnitId;
  root.BannerAdUnitId = settings.bannerAdUnitId;
  ads.Add<VideoAd>().firebaseSDK = &firebase;
  ads.Add<InterstitialAd>().firebaseSDK = &firebase;
  ads.Add<BannerAd>().firebaseSDK = &firebase;
}

}  // namespace larder
