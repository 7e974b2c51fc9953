/*
 * Stands in for sound, disk, device and web server: calls leave their mark in public fields, and a
 * test sets the answers. The clock moves with counted steps or SetClock. A fake request polls
 * empty until `reply` is set.
 */
#include "support/fakes.h"

#include <stdexcept>

#include "host/sdl/sdl_device.h"

namespace dolgaran {
namespace {

// Holds the server by reference and writes to it when destroyed, so the FakeHttp must outlive its
// requests.
class FakeRequest final : public HttpRequest {
 public:
  explicit FakeRequest(FakeHttp& server) : server(server) { ++server.openRequests; }
  ~FakeRequest() override { --server.openRequests; }

  std::optional<HttpReply> Poll() override { return server.reply; }

 private:
  FakeHttp& server;
};

}  // namespace

void RecordedAudio::PlayMusic(std::string_view path, bool loop) {
  // Goes first, so that a missing track throws before any field has changed.
  data.Locate(path, "ogg");
  music = path;
  musicLoops = loop;
  ++musicStarts;
}

// Waiting for the disk would only slow the tests down.
TemporaryFiles::TemporaryFiles() : files(folder.Path(), {.sync = [](int) { return 0; }}) {}

void TemporaryFiles::Put(std::string_view name, std::string_view bytes) {
  if (!files.Write(name, bytes)) throw std::runtime_error("cannot write in " + folder.Path());
}

// The time of day goes round; the date stays.
LocalTime FakeDevice::Now() const {
  // Sixty steps make a second. From 12:34:00.000, 90 steps add 90 * 1000 / 60 = 1500 and give
  // 12:34:01.500.
  const std::int64_t milliseconds =
      ((start.hour * 60 + start.minute) * 60 + start.second) * 1000 + start.millisecond + steps * 1000 / 60;
  LocalTime now = start;
  now.hour = static_cast<int>(milliseconds / 3'600'000 % 24);
  now.minute = static_cast<int>(milliseconds / 60'000 % 60);
  now.second = static_cast<int>(milliseconds / 1000 % 60);
  now.millisecond = static_cast<int>(milliseconds % 1000);
  return now;
}

void FakeDevice::OpenLink(std::string_view url) {
  if (IsWebLink(url)) openedLinks.emplace_back(url);
}

void FakeDevice::Share(std::string_view text, std::string_view url, std::string_view pictureFile) {
  shares.push_back({std::string(text), std::string(url), std::string(pictureFile)});
}

void FakeDevice::SetClock(LocalTime time) {
  start = time;
  // Now counts from `start`, so steps left over would push the new time on.
  steps = 0;
}

std::unique_ptr<HttpRequest> FakeHttp::PostForm(std::string_view url, std::string_view form) {
  posts.push_back({std::string(url), std::string(form)});
  return realClient ? realClient->PostForm(url, form) : std::make_unique<FakeRequest>(*this);
}

}  // namespace dolgaran
