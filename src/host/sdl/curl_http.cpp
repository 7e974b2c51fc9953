#include "host/sdl/curl_http.h"

#include <curl/curl.h>

#include "host/sdl/sdl_handles.h"

namespace dolgaran {
namespace {

class CurlRequest final : public HttpRequest {
 public:
  CurlRequest(const std::string& url, const std::string& form, std::chrono::milliseconds timeLimit) {
    if (!transfer || !multi) return;
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // The library's own defaults, spelt out since the ranking id travels in the form: a server must prove its name,
    // and nobody else may take the form over by a redirect.
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_FOLLOWLOCATION, 0L);
    Set(CURLOPT_COPYPOSTFIELDS, form.c_str());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    Set(CURLOPT_QUICK_EXIT, 1L);  // Or cancelling would wait for a name look-up to end.
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    started = curl_multi_add_handle(multi.get(), transfer.get()) == CURLM_OK;
  }

  ~CurlRequest() override {
    if (started) curl_multi_remove_handle(multi.get(), transfer.get());
  }

  std::optional<HttpReply> Poll() override {
    if (!reply) reply = Advance();
    return reply;
  }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(transfer.get(), option, value);
  }

  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* request) {
    std::string& body = static_cast<CurlRequest*>(request)->body;
    if (body.size() + count > HttpMaxReplySize) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
  }

  std::optional<HttpReply> Advance() {
    int count = 0;
    if (!started || curl_multi_perform(multi.get(), &count) != CURLM_OK) return HttpReply{HttpOutcome::NetworkError};
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &count);
    if (!ending) return std::nullopt;
    if (ending->data.result == CURLE_WRITE_ERROR) return HttpReply{HttpOutcome::TooLarge};
    if (ending->data.result != CURLE_OK) return HttpReply{HttpOutcome::NetworkError};

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    return HttpReply{status / 100 == 2 ? HttpOutcome::Ok : HttpOutcome::HttpError, std::move(body)};
  }

  // The first transfer also starts the library, so a player who never opens the ranking never pays for that.
  Handle<CURL, curl_easy_cleanup> transfer{curl_easy_init()};
  Handle<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
  bool started = false;
  std::string body;
  std::optional<HttpReply> reply;
};

}  // namespace

std::unique_ptr<HttpRequest> CurlHttp::PostForm(std::string_view url, std::string_view form) {
  return std::make_unique<CurlRequest>(std::string(url), std::string(form), timeLimit);
}

}  // namespace dolgaran
