/*
 * Posts a ranking request and hands the outcome to a callback. IEWebRequest compresses the body
 * where needed, scrambles it with the bundle id, signs it and posts it on the task host; Complete
 * unscrambles the answer and gives each outcome a code. The host and the bundle id must be set
 * before the first request.
 */
#include "ranking/client/qv_r_web_request_mgr.h"

#include <exception>

#include "engine/guid.h"
#include "engine/log.h"
#include "ranking/client/ranking_results.h"
#include "ranking/client/sign_tools.h"

namespace larder::ranking {

using engine::Log;

// Complete reads the id again to unscramble, so it must not change while a request is under way.
void QvRWebRequestMgr::setBundleId(std::string bundleId) {
  Log::Info("初始化设置当前业务标识id:{}", LogSafe(bundleId));
  bundle_id = std::move(bundleId);
}

void QvRWebRequestMgr::setUserId(std::string userid) {
  Log::Info("初始化设置当前用户id:{}", LogSafe(userid));
  userId = std::move(userid);
}

void QvRWebRequestMgr::setUserGeo(std::string geo) {
  Log::Info("初始化设置当前用户geo:{}", LogSafe(geo));
  userGeo = std::move(geo);
}

void QvRWebRequestMgr::setTaskHost(engine::Component* host) {
  Log::Info("初始化设置当前Activity");
  taskHost = host;
}

bool QvRWebRequestMgr::IEWebRequest(const std::string& url, std::string body, onWebRequestCallback callback) {
  engine::Component* host = taskHost.Get();
  // False means the callback will never run; true means only that the request was handed over.
  if (!host || host->IsDestroying()) return false;

  // One id serves both the sign and the x-qmt-nid header, so it is fetched once.
  const std::string nid = requestIds_ ? requestIds_() : engine::RandomGuid();
  const bool gzip = SignTools::hasGzip(body);
  if (gzip) {
    body = SignTools::compress(body);
    if (body.empty()) {
      Log::Error(" url = {}，请求错误，压缩失败", url);
      return false;
    }
  }
  SignTools::simple_xor(body, bundle_id);
  // The sign covers the bytes as they are sent, after compression and scrambling; a later change
  // to the body would no longer match it.
  const std::string sign = SignTools::getMD5Byte(body, nid);
  Log::Info("bid:{} nid:{} xor:<body> sign:{} 是否压缩:{}", LogSafe(bundle_id), nid, sign, gzip ? "True" : "False");

  engine::HttpRequest request;
  request.url = url;
  request.body = std::move(body);
  request.headers = {{"x-qmt-bid", bundle_id}, {"x-qmt-nid", nid}, {"x-qmt-sn", sign}};
  if (gzip) request.headers.emplace_back("content-encoding", "gzip");
  request.timeoutMs = kTimeoutMs;

  // The answer is dropped when the host has gone, and when this transport has.
  engine::HttpClient::Of(host->GetWorld())
      .Post(std::move(request), *host,
            [this, alive = std::weak_ptr<const bool>(alive_), url,
             callback = std::move(callback)](engine::HttpResponse& response) {
              if (alive.lock()) Complete(url, response, callback);
            });
  return true;
}

void QvRWebRequestMgr::Complete(const std::string& url, engine::HttpResponse& response,
                                const onWebRequestCallback& callback) const {
  if (!callback) return;
  if (!response.Answered()) {
    Log::Warning(" url = {}，请求错误，网络异常 = {}", url, response.error);
    callback(std::nullopt, response.error, codes::kNetwork);
    return;
  }
  if (response.status != 200) {
    Log::Warning(" url = {}，请求错误 = {} (HTTP {})", url, response.error, response.status);
    // The HTTP status itself becomes the code, such as 404.
    callback(std::nullopt, response.error, static_cast<int>(response.status));
    return;
  }
  if (response.body.empty()) {
    // An empty answer is an empty string with its own code, while failures pass no string at all.
    callback(std::string(), response.error, codes::kOkWithoutData);
    return;
  }
  // The caller's handler runs inside a guard: if it fails, it is told so once more, without bytes.
  try {
    // The answer is still scrambled and may hold anything, so only its size goes to the log.
    Log::Info(" url = {}，请求成功~ {} bytes appkey:{}", url, response.body.size(), LogSafe(bundle_id));
    // XOR with the same key undoes itself, so the call that scrambles also unscrambles.
    SignTools::simple_xor(response.body, bundle_id);
    callback(response.body, response.error, codes::kOk);
  } catch (const std::exception& e) {
    const std::string head = "IEWebRequest 网络请求解析异常,请检查回调内操作是否有问题：";
    Log::Error("{}{}", head, e.what());
    try {
      // The code is still kOk because the transfer succeeded, so a handler must test for bytes and
      // not only the code.
      callback(std::nullopt, head + response.error + e.what(), codes::kOk);
    } catch (const std::exception& again) {
      // A handler that throws again ends in the log, so the exception does not reach the HTTP
      // client.
      Log::Error("{}{}", head, again.what());
    }
  }
}

}  // namespace larder::ranking
