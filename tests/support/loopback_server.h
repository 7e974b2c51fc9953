#pragma once

#include <httplib.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

namespace dolgaran {

// A real HTTP server on this machine that answers every POST with the given handler, on a thread of its own.
class LoopbackServer {
 public:
  explicit LoopbackServer(httplib::Server::Handler handler) {
    setenv("no_proxy", Address, 1);
    server.Post(".*", std::move(handler));
    port = server.bind_to_any_port(Address);
    thread = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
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
