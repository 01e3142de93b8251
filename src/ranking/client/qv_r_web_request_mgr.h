// The one road of every ranking request: compress a long body, scramble it with the bundle id, sign it, post it
// with the identifying headers, and turn what comes back into bytes, an error text and a result code. It also
// keeps the client-wide identity (bundle id, default user id, region) and the task host, the scene object on
// whose life the requests depend. Owned by the QvRaninSDK.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/net/http_client.h"
#include "engine/ref.h"

namespace larder::ranking {

// `bytes` is empty (no value) on every failure; on a 200 answer it holds the unscrambled body, which is an empty
// string for code 2001.
using onWebRequestCallback =
    std::function<void(const std::optional<std::string>& bytes, const std::string& error, int code)>;

class QvRWebRequestMgr {
 public:
  static constexpr int kTimeoutMs = 8000;

  void setBundleId(std::string bundleId);
  void setUserId(std::string userid);
  void setUserGeo(std::string geo);
  // Requests run while the host lives; a destroyed host counts as none, and answers due to it are dropped.
  void setTaskHost(engine::Component* host);

  // The client-wide settings the setters write; nothing checks them until a request is made.
  engine::Ref<engine::Component> taskHost;  // a destroyed host reads as none
  std::string bundle_id;
  std::string userId;
  std::string userGeo;

  // Where request ids come from (a random GUID each by default); tests fix them to check the signature.
  void SetRequestIdSource(std::function<std::string()> source) { requestIds_ = std::move(source); }

  // Sends `body` to `url` through the task host's world; false, with nothing sent, when there is no host.
  bool IEWebRequest(const std::string& url, std::string body, onWebRequestCallback callback);

  // What the answer means to the callback, as the transport reports it.
  void Complete(const std::string& url, engine::HttpResponse& response, const onWebRequestCallback& callback) const;

 private:
  std::function<std::string()> requestIds_;
  // Answers check it, so a transport dropped before its answers came is not touched by them.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace larder::ranking
