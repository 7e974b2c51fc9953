/*
 * Sends real requests to servers on this machine and checks the outcome that the curl client
 * reports, then tries link filtering and the clipboard of the SDL device. PostForm returns a
 * request that works in the background, and a test polls it until a reply is there. The servers
 * run in the same process, so their handlers share atomics with the tests.
 */
#include "host/sdl/curl_http.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <openssl/x509v3.h>

#include "host/sdl/sdl_device.h"
#include "host/sdl/sdl_handles.h"
#include "support/loopback_server.h"

namespace dolgaran {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

// Sets no limit of its own: it ends when Poll has a reply, so a request must always come to an
// outcome, even against a silent server.
HttpReply Await(HttpRequest& request) {
  std::optional<HttpReply> reply;
  while (!(reply = request.Poll())) std::this_thread::sleep_for(1ms);
  return *reply;
}

HttpReply Post(const std::string& url) { return Await(*CurlHttp().PostForm(url, "a=1")); }

TEST(CurlHttp, PostsTheFormAsItStands) {
  const LoopbackServer server([](const Request& request, Response& response) {
    response.body = request.get_header_value("Content-Type") + ' ' + request.body;
  });
  const HttpReply reply = Await(*CurlHttp().PostForm(server.Url(), "name=%E3%81%82%26&id=7"));
  EXPECT_EQ(reply.outcome, HttpOutcome::Ok);
  EXPECT_EQ(reply.body, "application/x-www-form-urlencoded name=%E3%81%82%26&id=7");
}

TEST(CurlHttp, TellsWhatWentWrong) {
  // Promises 100 bytes, sends 4 and then gives up, so the connection closes before the reply is
  // whole.
  const auto cutOff = [](const Request&, Response& response) {
    response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
      return offset == 0 && sink.write("half", 4);
    });
  };
  // A reply of exactly the maximum size passes and one byte more does not. The redirect leads to a
  // port where a connection would fail, so HttpError rather than NetworkError shows that it was
  // not followed.
  const std::pair<httplib::Server::Handler, HttpOutcome> cases[] = {
      {[](auto&, Response& response) { response.body.assign(HttpMaxReplySize, 'x'); }, HttpOutcome::Ok},
      {[](auto&, Response& response) { response.body.assign(HttpMaxReplySize + 1, 'x'); }, HttpOutcome::TooLarge},
      {[](auto&, Response& response) { response.status = 500; }, HttpOutcome::HttpError},
      {[](auto&, Response& response) { response.set_redirect("http://127.0.0.1:1/"); }, HttpOutcome::HttpError},
      {cutOff, HttpOutcome::NetworkError},
  };
  for (int no = 0; const auto& [handler, outcome] : cases) {
    EXPECT_EQ(Post(LoopbackServer(handler).Url()).outcome, outcome) << "case " << no++;
  }
  for (const char* url : {"http://127.0.0.1:1/", "file:///etc/passwd", ""}) {
    const HttpReply reply = Post(url);
    EXPECT_EQ(reply.outcome, HttpOutcome::NetworkError) << url;
    EXPECT_EQ(reply.body, "") << url;
  }
}

TEST(CurlHttp, ASilentServerHoldsUpNeitherPollingNorCancellingAndTimesOut) {
  std::atomic<int> arrived = 0;
  std::atomic<bool> mayAnswer = false;
  // Declared after the two atomics, so the server is gone before the variables its handlers use.
  const LoopbackServer server([&](const Request&, Response&) {
    ++arrived;
    mayAnswer.wait(false);
  });

  // The client is a temporary and dies on this line, while the request lives on without it.
  auto request = CurlHttp().PostForm(server.Url(), "a=1");
  while (arrived == 0 && !request->Poll()) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(request->Poll());
  // Drops the request while the server still holds back its answer. If this waited for the reply
  // the test would hang, since mayAnswer is not yet set.
  request.reset();
  EXPECT_EQ(Await(*CurlHttp(50ms).PostForm(server.Url(), "a=1")).outcome, HttpOutcome::NetworkError);

  // Needed before the end of the scope: the handlers still block on this flag, and the server
  // cannot shut down while they do.
  mayAnswer = true;
  mayAnswer.notify_all();
}

// An https server on this machine whose certificate names it rightly, but which nobody vouches for: it signs itself.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    const Handle<EVP_PKEY, EVP_PKEY_free> key{EVP_RSA_gen(2048)};
    const Handle<X509, X509_free> certificate{X509_new()};
    X509* cert = certificate.get();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // Clients match an IP address against this extension. Without it a refusal might be due to the
    // name and would prove nothing about trust.
    const Handle<X509_EXTENSION, X509_EXTENSION_free> altName{
        X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1")};
    X509_add_ext(cert, altName.get(), -1);
    // Comes last, as the signature covers all the fields set above.
    X509_sign(cert, key.get(), EVP_sha256());

    server = std::make_unique<httplib::SSLServer>(cert, key.get());
    server->Post(".*", [this](const Request&, Response& response) {
      ++answered;
      response.body = "1";
    });
    port = Serve(*server, Address, thread);
  }
  ~SelfSignedServer() { server->stop(); }

  static constexpr const char* Address = "127.0.0.1";
  std::unique_ptr<httplib::SSLServer> server;
  int port = 0;
  std::atomic<int> answered = 0;
  // Declared last and so destroyed first: it joins the serving thread, which the destructor's
  // stop() has told to end, before the counter and the server go.
  std::jthread thread;
};

TEST(CurlHttp, RefusesACertificateThatNobodyVouchesFor) {
  SelfSignedServer server;
  httplib::SSLClient trusting(SelfSignedServer::Address, server.port);
  // A control: with checking off this client gets its answer, so the refusal below cannot be put
  // down to a broken server.
  trusting.enable_server_certificate_verification(false);
  const httplib::Result answer = trusting.Post("/", "a=1", "application/x-www-form-urlencoded");
  ASSERT_TRUE(answer) << "the server cannot be reached: " << httplib::to_string(answer.error());
  ASSERT_EQ(answer->body, "1") << "the server itself works";

  const HttpReply reply = Post(fmt::format("https://{}:{}/ranking", SelfSignedServer::Address, server.port));
  EXPECT_EQ(reply.outcome, HttpOutcome::NetworkError);
  // The one answer is the trusting client's; the refused post never got as far as the handler.
  EXPECT_EQ(server.answered, 1) << "the form never reached it";
}

TEST(Links, OnlyPlainWebAddressesOpen) {
  for (const char* url : {"https://example.org/a?b=c&d", "http://example.org"}) EXPECT_TRUE(IsWebLink(url)) << url;
  // The last two start as proper links do; the space and the line break inside are what bar them.
  for (const char* url : {"", "file:///bin/sh", "--help", "javascript:x", "https://a b", "https://a\nb"}) {
    EXPECT_FALSE(IsWebLink(url)) << url;
  }
}

TEST(Sharing, PutsTheTextAndTheLinkOnTheClipboard) {
  // Must be set before the video subsystem starts, which is when SDL picks its driver. The dummy
  // one needs no display.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  const Subsystem video(SDL_INIT_VIDEO);
  ASSERT_TRUE(video) << SDL_GetError();
  SdlDevice device;
  const auto clipboard = [] {
    // SDL hands over a buffer that the caller has to free with SDL_free.
    const Handle<char, SDL_free> text{SDL_GetClipboardText()};
    return std::string(text.get());
  };

  // With no link given, the text goes in unchanged and without a line break at its end; otherwise
  // one line feed joins the two.
  device.Share("【ドルガラン】\r\nhttps://store.test/", "", "mainicon.png");
  EXPECT_EQ(clipboard(), "【ドルガラン】\r\nhttps://store.test/");
  device.Share("text", "https://site.test/", "");
  EXPECT_EQ(clipboard(), "text\nhttps://site.test/");
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
}  // namespace dolgaran
