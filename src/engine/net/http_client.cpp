/*
 * Runs HTTP POSTs through one libcurl multi handle without blocking. Start checks and configures a
 * transfer and puts it in running_; Collect moves it to finished_ with its outcome, and Update
 * calls its callback on a later frame. Requests refused at the start go straight to finished_, so
 * callers see success and failure the same way. Each Transfer owns its libcurl handle and the
 * memory that handle points to, so it must be detached from the multi handle before it is
 * destroyed.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <mutex>

#include <curl/curl.h>

#include "engine/log.h"

namespace engine {

// Lives on the heap so its address stays fixed: libcurl keeps raw pointers to the body, the error
// buffer and the object itself, while the vectors move only the unique_ptr.
struct HttpClient::Transfer {
  uint64_t id = 0;
  HttpRequest request;
  std::shared_ptr<LifeToken> owner;  // null: always delivered
  Done done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpResponse response;
  bool tooLong = false;
  uint64_t readyFrame = 0;

  static size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never exceeds the limit: with a limit of 10 and 8 bytes
    // held, a chunk of 3 is refused whole, while 2 still fit.
    if (t->response.body.size() + n > t->request.maxResponseBytes) {
      t->tooLong = true;
      return 0;  // aborts the transfer
    }
    t->response.body.append(data, n);
    return n;
  }

  ~Transfer() {
    // Null for a request refused before a handle was made. The handle goes first because it still
    // refers to the header list.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

namespace {

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

// A header line is built from these; a line break inside one would smuggle another header or request in.
bool SafeHeader(const std::string& name, const std::string& value) {
  // A null byte counts too, since the finished line is passed as a C string and would end there.
  const auto bad = [](char c) { return c == '\r' || c == '\n' || c == '\0'; };
  return !name.empty() && name.find(':') == std::string::npos && std::ranges::none_of(name, bad) &&
         std::ranges::none_of(value, bad);
}

bool HasHeader(const HttpRequest& r, std::string_view name) {
  return std::ranges::any_of(r.headers, [&](const auto& h) {
    return h.first.size() == name.size() &&
           std::equal(h.first.begin(), h.first.end(), name.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  });
}

}  // namespace

HttpClient::HttpClient(World& world) : world_(world) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (auto& t : running_) curl_multi_remove_handle(Multi(multi_), t->easy);
  running_.clear();
  finished_.clear();
  curl_multi_cleanup(Multi(multi_));
}

HttpClient& HttpClient::Of(World& world) {
  if (auto* client = world.GetSystem<HttpClient>()) return *client;
  auto made = std::make_shared<HttpClient>(world);
  HttpClient& ref = *made;
  world.AddSystem(made);
  return ref;
}

uint64_t HttpClient::Post(HttpRequest request, Done done) {
  return Start(std::move(request), nullptr, std::move(done));
}

uint64_t HttpClient::Post(HttpRequest request, const Object& owner, Done done) {
  return Start(std::move(request), owner.Token(), std::move(done));
}

uint64_t HttpClient::Start(HttpRequest request, std::shared_ptr<LifeToken> owner, Done done) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->request = std::move(request);
  t->owner = std::move(owner);
  t->done = std::move(done);
  const uint64_t id = t->id;

  const HttpRequest& r = t->request;
  const bool schemeOk = r.url.starts_with("http://") || r.url.starts_with("https://");
  const bool headersOk = std::ranges::all_of(r.headers, [](const auto& h) { return SafeHeader(h.first, h.second); });
  if (!schemeOk || !headersOk) {
    t->response.error = !schemeOk ? "not an http or https address" : "a header holds a line break";
    Log::Warning("HTTP request to {} refused: {}", r.url, t->response.error);
    Finish(std::move(t));
    return id;
  }

  for (const auto& [name, value] : r.headers) {
    // "Name;" is libcurl's way of sending a header whose value is empty.
    std::string line = name;
    line += value.empty() ? ";" : ": ";
    line += value;
    t->headers = curl_slist_append(t->headers, line.c_str());
  }
  // A name and colon with nothing after them tell libcurl to leave out a header it would add
  // itself.
  if (!HasHeader(r, "Content-Type")) t->headers = curl_slist_append(t->headers, "Content-Type:");
  t->headers = curl_slist_append(t->headers, "Expect:");

  CURL* e = curl_easy_init();
  t->easy = e;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_POST, 1L);
  // libcurl does not copy the body, so it must stay in the Transfer until the end. The explicit
  // size lets it hold null bytes.
  curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
  curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMs));
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Transfer::WriteBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) {
    t->response.error = "the transfer could not be started";
    Finish(std::move(t));
    return id;
  }
  running_.push_back(std::move(t));
  return id;
}

void HttpClient::Cancel(uint64_t id) {
  const auto match = [id](const auto& t) { return t->id == id; };
  // The transfer may still be running or already be waiting with its answer, so both lists are
  // searched; an unknown id changes nothing.
  if (auto it = std::ranges::find_if(running_, match); it != running_.end()) {
    curl_multi_remove_handle(Multi(multi_), (*it)->easy);
    running_.erase(it);
  }
  std::erase_if(finished_, match);
}

size_t HttpClient::InFlight() const { return running_.size() + finished_.size(); }

void HttpClient::WaitForNetwork(int ms) {
  if (running_.empty() || ms <= 0) return;
  curl_multi_poll(Multi(multi_), nullptr, 0, ms, nullptr);
}

void HttpClient::Finish(std::unique_ptr<Transfer> transfer) {
  // An answer collected on frame 41 is ready on frame 42, and a refusal inside Post never calls
  // back before Post returns.
  transfer->readyFrame = world_.Time().FrameCount() + 1;
  finished_.push_back(std::move(transfer));
}

void HttpClient::Update(World& /*world*/) {
  // Answers collected on an earlier frame go first; a callback may start or cancel transfers.
  const uint64_t frame = world_.Time().FrameCount();
  // Moved out first, because a callback that posts a request can add to finished_ and invalidate
  // its iterators.
  std::vector<std::unique_ptr<Transfer>> ready;
  for (auto it = finished_.begin(); it != finished_.end();) {
    if ((*it)->readyFrame <= frame) {
      ready.push_back(std::move(*it));
      it = finished_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& t : ready) {
    if (t->owner && !t->owner->alive) continue;
    if (t->done) t->done(t->response);
  }
  // After the callbacks, so requests they start get moving on this same frame.
  if (!running_.empty()) Collect();
}

void HttpClient::Collect() {
  int active = 0;
  curl_multi_perform(Multi(multi_), &active);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // Copied now, as msg is no longer valid once the handle is removed.
    CURL* e = msg->easy_handle;
    const CURLcode code = msg->data.result;
    auto it = std::ranges::find_if(running_, [e](const auto& t) { return t->easy == e; });
    if (it == running_.end()) continue;
    std::unique_ptr<Transfer> t = std::move(*it);
    running_.erase(it);
    curl_multi_remove_handle(Multi(multi_), e);

    HttpResponse& r = t->response;
    if (code == CURLE_OK) {
      r.outcome = HttpOutcome::Answered;
      curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &r.status);
    } else {
      r.outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::ConnectionFailed;
      r.body.clear();
      // The length limit comes first, as libcurl itself would only report a write error. Its
      // detailed message is next, and the generic text for the code serves when the buffer is
      // empty.
      r.error = t->tooLong          ? "the answer is longer than allowed"
                : t->errorBuffer[0] ? std::string(t->errorBuffer)
                                    : std::string(curl_easy_strerror(code));
    }
    Finish(std::move(t));
  }
}

}  // namespace engine
