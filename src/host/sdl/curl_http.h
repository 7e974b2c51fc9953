#pragma once

#include <chrono>

#include "host/http.h"

namespace dolgaran {

// HTTP through libcurl's multi interface: a request moves on only when it is polled, and never holds up a frame.
class CurlHttp final : public Http {
 public:
  explicit CurlHttp(std::chrono::milliseconds timeLimit = std::chrono::seconds(30)) : timeLimit(timeLimit) {}

  std::unique_ptr<HttpRequest> PostForm(std::string_view url, std::string_view form) override;

 private:
  std::chrono::milliseconds timeLimit;
};

}  // namespace dolgaran
