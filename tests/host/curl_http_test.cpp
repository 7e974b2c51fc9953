#include "host/sdl/curl_http.h"

#include <gtest/gtest.h>

#include "host/sdl/sdl_device.h"
#include "host/sdl/sdl_handles.h"
#include "support/loopback_server.h"

namespace dolgaran {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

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
  const auto cutOff = [](const Request&, Response& response) {
    response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
      return offset == 0 && sink.write("half", 4);
    });
  };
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
  const LoopbackServer server([&](const Request&, Response&) {
    ++arrived;
    mayAnswer.wait(false);
  });

  auto request = CurlHttp().PostForm(server.Url(), "a=1");
  while (arrived == 0 && !request->Poll()) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(request->Poll());
  request.reset();
  EXPECT_EQ(Await(*CurlHttp(50ms).PostForm(server.Url(), "a=1")).outcome, HttpOutcome::NetworkError);

  mayAnswer = true;
  mayAnswer.notify_all();
}

TEST(Links, OnlyPlainWebAddressesOpen) {
  for (const char* url : {"https://example.org/a?b=c&d", "http://example.org"}) EXPECT_TRUE(IsWebLink(url)) << url;
  for (const char* url : {"", "file:///bin/sh", "--help", "javascript:x", "https://a b", "https://a\nb"}) {
    EXPECT_FALSE(IsWebLink(url)) << url;
  }
}

TEST(Sharing, PutsTheTextAndTheLinkOnTheClipboard) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  const Subsystem video(SDL_INIT_VIDEO);
  ASSERT_TRUE(video) << SDL_GetError();
  SdlDevice device;
  const auto clipboard = [] {
    const Handle<char, SDL_free> text{SDL_GetClipboardText()};
    return std::string(text.get());
  };

  device.Share("【ドルガラン】\r\nhttps://store.test/", "", "mainicon.png");
  EXPECT_EQ(clipboard(), "【ドルガラン】\r\nhttps://store.test/");
  device.Share("text", "https://site.test/", "");
  EXPECT_EQ(clipboard(), "text\nhttps://site.test/");
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace
}  // namespace dolgaran
