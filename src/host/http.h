#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dolgaran {

inline constexpr std::size_t HttpMaxReplySize = 64 * 1024;

enum class HttpOutcome {
  Ok,            // A complete reply with a 2xx status.
  NetworkError,  // No connection, a bad certificate, a time-out, or a reply cut off.
  HttpError,     // A complete reply with any other status; redirects are not followed.
  TooLarge,      // A body above HttpMaxReplySize.
};

struct HttpReply {
  HttpOutcome outcome = HttpOutcome::NetworkError;
  std::string body;
};

// A request under way. Destroying it cancels it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  // Never blocks. Call it once a frame until it gives the reply.
  virtual std::optional<HttpReply> Poll() = 0;
};

class Http {
 public:
  virtual ~Http() = default;

  // The form is already percent-encoded.
  virtual std::unique_ptr<HttpRequest> PostForm(std::string_view url, std::string_view form) = 0;
};

}  // namespace dolgaran
