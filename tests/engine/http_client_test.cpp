/*
 * Sends requests from a World's frame loop to loopback servers and checks the HttpResponse that
 * each callback receives. No callback runs inside Post, so the tests run frames until a captured
 * variable changes, then compare it with what the server saw. The fixture supplies a plain server
 * and a world; the certificate test runs its own TLS server on a second thread. Callbacks write to
 * the test's locals by reference, so these must outlive the frames.
 */
#include "engine/net/http_client.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include "support/frame_loop.h"
#include "support/loopback_server.h"

using namespace engine;
using larder::testing::LoopbackPort;
using larder::testing::LoopbackServer;
using larder::testing::RunFramesUntil;

namespace {

class Owner : public Component {};

class HttpClientTest : public ::testing::Test {
 protected:
  HttpClient& Client() { return HttpClient::Of(world); }
  // The world, and with it libcurl's kept-alive connections, goes before the server that waits on them.
  LoopbackServer server;
  World world;
};

TEST_F(HttpClientTest, AnswerComesOnALaterFrameWithTheRequestAsGiven) {
  server.On("/echo", LoopbackServer::Status(201, "made"));
  std::optional<HttpResponse> got;
  uint64_t postedFrame = 0, answeredFrame = 0;
  world.Tick(1.0 / 60);
  postedFrame = world.Time().FrameCount();
  // The explicit length of 3 keeps the zero byte in the body; built from the bare literal, the
  // string would end after "a".
  Client().Post(
      {.url = server.Url("echo"), .body = std::string("a\0b", 3), .headers = {{"x-one", "1"}, {"x-two", "2"}}},
      [&](HttpResponse& r) {
        got = r;
        answeredFrame = world.Time().FrameCount();
      });
  EXPECT_FALSE(got) << "never inside the call that made it";
  // Fatal on failure, because the lines below dereference the optional.
  ASSERT_TRUE(RunFramesUntil(world, [&] { return got.has_value(); }, 5).held);
  EXPECT_GT(answeredFrame, postedFrame);
  EXPECT_EQ(got->outcome, HttpOutcome::Answered);
  EXPECT_EQ(got->status, 201);
  EXPECT_EQ(got->body, "made");
  EXPECT_TRUE(got->error.empty());

  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].body, std::string("a\0b", 3));
  EXPECT_EQ(seen[0].headers.find("x-one")->second, "1");
  EXPECT_EQ(seen[0].headers.find("x-two")->second, "2");
  // No form type of libcurl's own, no 100-continue round trip.
  EXPECT_EQ(seen[0].headers.count("Content-Type"), 0u);
  EXPECT_EQ(seen[0].headers.count("Expect"), 0u);
}

TEST_F(HttpClientTest, FailuresAreToldApartFromEachOtherAndFromAStatus) {
  const LoopbackPort silent = LoopbackPort::Silent();
  server.On("/endless", LoopbackServer::Endless());
  server.On("/fail", LoopbackServer::Status(500));
  struct Case {
    const char* name;
    HttpRequest request;
    HttpOutcome outcome;
    long status;
  };
  // A case without an answer expects status 0, while a 500 still counts as Answered. The silent
  // port uses up its 300 ms and is TimedOut; the endless body passes its cap of 256 * 1024 =
  // 262144 bytes and is ConnectionFailed. The last value holds a line break that would otherwise
  // start a second header, x-b.
  const Case cases[] = {
      {"refused",
       {.url = "http://127.0.0.1:" + std::to_string(LoopbackPort::Refusing()) + "/"},
       HttpOutcome::ConnectionFailed,
       0},
      {"silent", {.url = silent.Url(), .timeoutMs = 300}, HttpOutcome::TimedOut, 0},
      {"endless",
       {.url = server.Url("endless"), .maxResponseBytes = size_t{256} * 1024},
       HttpOutcome::ConnectionFailed,
       0},
      {"status", {.url = server.Url("fail")}, HttpOutcome::Answered, 500},
      {"not http", {.url = "file:///etc/passwd"}, HttpOutcome::ConnectionFailed, 0},
      {"header break",
       {.url = server.Url("fail"), .headers = {{"x-a", "1\r\nx-b: 2"}}},
       HttpOutcome::ConnectionFailed,
       0},
  };
  // Sized before the first Post, so the slots stay put while callbacks hold a reference to the
  // vector. An empty slot means no callback yet.
  std::vector<std::optional<HttpResponse>> got(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    Client().Post(cases[i].request, [&got, i](HttpResponse& r) { got[i] = r; });
  }
  // No frame has run yet, so all six count, even the file URL and the broken header: they too
  // report through their callback.
  EXPECT_EQ(Client().InFlight(), std::size(cases)) << "several at once";
  ASSERT_TRUE(
      RunFramesUntil(world, [&] { return std::ranges::all_of(got, [](auto& g) { return g.has_value(); }); }, 5).held);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(got[i]->outcome, cases[i].outcome);
    EXPECT_EQ(got[i]->status, cases[i].status);
    // Comparing the two flags checks both directions: an answer has no error text, and a failure
    // has some.
    EXPECT_EQ(got[i]->Answered(), got[i]->error.empty()) << got[i]->error;
    if (!got[i]->Answered()) EXPECT_TRUE(got[i]->body.empty());
  }
  // Only the status case reached the server: the refused header never left.
  EXPECT_EQ(std::ranges::count_if(server.Requests(), [](const auto& s) { return s.path == "/fail"; }), 1);
}

TEST_F(HttpClientTest, AnswerForAGoneOwnerOrACancelledRequestIsDropped) {
  server.On("/slow", LoopbackServer::Delayed(150, LoopbackServer::Status(200, "late")));
  Node& node = world.SceneRoot().AddChild("dialog");
  auto& owner = node.Add<Owner>();
  int calls = 0;
  Client().Post({.url = server.Url("slow")}, owner, [&](HttpResponse&) { ++calls; });
  const uint64_t cancelled = Client().Post({.url = server.Url("slow")}, [&](HttpResponse&) { ++calls; });
  // The control request uses the same slow route and is posted last. Once it is answered, the
  // other two have had their time as well, so a zero in calls means dropped and not merely late.
  bool control = false;
  Client().Post({.url = server.Url("slow")}, [&](HttpResponse&) { control = true; });
  world.Tick(1.0 / 60);
  world.Destroy(node);
  Client().Cancel(cancelled);
  ASSERT_TRUE(RunFramesUntil(world, [&] { return control; }, 5).held);
  // Extra frames give a wrongly kept callback the chance to fire before calls is checked.
  RunFramesUntil(world, [&] { return Client().InFlight() == 0; }, 2);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Client().InFlight(), 0u);
}

// A certificate no authority signed, as a stranger on the path would present.
struct SelfSigned {
  SelfSigned() {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps test processes that run at the same time off each other's files.
    certPath = (dir / ("larder-test-cert-" + std::to_string(getpid()) + ".pem")).string();
    keyPath = (dir / ("larder-test-key-" + std::to_string(getpid()) + ".pem")).string();
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Valid from now for 3600 seconds, so the certificate is not refused for being expired.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    // This pointer belongs to the certificate and is not freed here. Setting the same name as
    // issuer below is what makes the certificate its own issuer.
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    // Signing comes after every field is set, since the signature covers them.
    X509_sign(cert, key, EVP_sha256());
    FILE* c = std::fopen(certPath.c_str(), "w");
    PEM_write_X509(c, cert);
    std::fclose(c);
    FILE* k = std::fopen(keyPath.c_str(), "w");
    // With no cipher and no passphrase the key is written unencrypted, so the server can load it
    // without a prompt.
    PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(k);
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  ~SelfSigned() {
    std::filesystem::remove(certPath);
    std::filesystem::remove(keyPath);
  }
  std::string certPath, keyPath;
};

TEST(HttpClientTlsTest, AnUntrustedCertificateIsAFailedConnection) {
  // Declared before the server, so the files are removed only after the server is gone.
  const SelfSigned pair;
  httplib::SSLServer server(pair.certPath.c_str(), pair.keyPath.c_str());
  ASSERT_TRUE(server.is_valid());
  // Written on the server's thread and read only after the join.
  bool reached = false;
  server.Post("/", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    res.status = 200;
  });
  // Binding before the thread starts makes the port known for the URL.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  std::optional<HttpResponse> got;
  {
    // The inner scope ends the world, and its client with it, before the server is stopped.
    World world;
    HttpClient::Of(world).Post({.url = "https://127.0.0.1:" + std::to_string(port) + "/", .body = "secret"},
                               [&](HttpResponse& r) { got = r; });
    RunFramesUntil(world, [&] { return got.has_value(); }, 5);
  }
  server.stop();
  thread.join();
  // This fatal check waits for the join: returning early past a joinable std::thread would end the
  // process.
  ASSERT_TRUE(got);
  EXPECT_EQ(got->outcome, HttpOutcome::ConnectionFailed);
  // A refused port gives the same outcome, so the error text has to show that the certificate was
  // the cause.
  EXPECT_NE(got->error.find("certificate"), std::string::npos) << got->error;
  EXPECT_FALSE(reached) << "nothing was sent to a peer the client could not check";
}

}  // namespace
