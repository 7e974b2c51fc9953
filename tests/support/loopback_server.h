#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace dolgaran {

// Whether a connection to the port gets through.
inline bool Reaches(const char* address, int port) {
  const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in to{
      .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}, .sin_zero = {}};
  const bool reached = inet_pton(AF_INET, address, &to.sin_addr) == 1 &&
                       connect(probe, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0;
  close(probe);
  return reached;
}

// Serves with `server` on a free port at `address`, from `thread`. Throws where it cannot be reached there, as on a
// machine whose loopback is down, so that a test fails and says why instead of talking to nobody.
inline int Serve(httplib::Server& server, const char* address, std::jthread& thread) {
  if (const int port = server.bind_to_any_port(address); port > 0) {
    thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    if (Reaches(address, port)) return port;
    server.stop();
    thread.join();
  }
  throw std::runtime_error(std::string("cannot reach a test server of its own at ") + address +
                           ": is the loopback down?");
}

// A real HTTP server on this machine that answers every POST with the given handler, on a thread of its own.
class LoopbackServer {
 public:
  explicit LoopbackServer(httplib::Server::Handler handler) {
    setenv("no_proxy", Address, 1);
    server.Post(".*", std::move(handler));
    port = Serve(server, Address, thread);
  }
  ~LoopbackServer() { server.stop(); }

  std::string Url() const { return std::string("http://") + Address + ':' + std::to_string(port) + "/ranking"; }

 private:
  static constexpr const char* Address = "127.0.0.1";

  httplib::Server server;
  int port = 0;
  std::jthread thread;
};

}  // namespace dolgaran
