#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/sdl/data_folder.h"
#include "host/sdl/folder_files.h"
#include "support/temporary_folder.h"

namespace dolgaran {

// Keeps note of what would be heard. Like the real device, it throws on a sound that does not exist.
class RecordedAudio final : public AudioDevice {
 public:
  explicit RecordedAudio(const DataFolder& data) : data(data) {}

  void PlayMusic(std::string_view path, bool loop) override;
  void StopMusic() override { music.clear(); }
  bool IsMusicPlaying() const override { return !music.empty(); }
  void SetMusicVolume(float volume) override { musicVolume = volume; }
  void LoadSound(std::string_view path) override { data.Locate(path, "ogg"); }
  void PlaySound(std::string_view path) override { sounds.emplace_back(path); }
  void SetSoundVolume(float volume) override { soundVolume = volume; }

  std::string music;  // Empty in silence. Clearing it is the track coming to its end.
  bool musicLoops = false;
  int musicStarts = 0;
  float musicVolume = 1;
  float soundVolume = 1;
  std::vector<std::string> sounds;  // Every sound played, oldest first.

 private:
  const DataFolder& data;
};

// Real files in a temporary folder, on a disk that can be told to be full.
class TemporaryFiles final : public Files {
 public:
  TemporaryFiles();

  bool Exists(std::string_view name) const override { return files.Exists(name); }
  std::optional<std::string> Read(std::string_view name) const override { return files.Read(name); }
  bool Write(std::string_view name, std::string_view bytes) override { return !failWrites && files.Write(name, bytes); }

  // For setting a scene: writes even to a full disk.
  void Put(std::string_view name, std::string_view bytes);
  const std::string& Folder() const { return folder.Path(); }

  bool failWrites = false;

 private:
  TemporaryFolder folder;
  FolderFiles files;
};

// A machine whose clock moves with the game's steps, and that keeps note of what it is asked to do.
class FakeDevice final : public Device {
 public:
  struct Shared {
    std::string text;
    std::string url;
    std::string pictureFile;
  };

  LocalTime Now() const override;
  std::optional<int> BatteryLevel() const override { return batteryLevel; }
  std::string PlatformName() const override { return "Headless"; }
  void SetTextInput(bool on) override { isTextInputOn = on; }
  void OpenLink(std::string_view url) override;
  void Share(std::string_view text, std::string_view url, std::string_view pictureFile) override;
  void Log(std::string_view line) override { log.emplace_back(line); }
  void Quit() override { hasQuit = true; }

  void SetClock(LocalTime time);
  void Tick() { ++steps; }

  std::optional<int> batteryLevel = 80;
  bool isTextInputOn = false;
  bool hasQuit = false;
  std::vector<std::string> openedLinks;
  std::vector<Shared> shares;
  std::vector<std::string> log;

 private:
  LocalTime start{.year = 2024, .month = 4, .day = 1, .hour = 12, .minute = 34};
  std::int64_t steps = 0;
};

// A server that says what the test tells it to, when the test tells it to.
class FakeHttp final : public Http {
 public:
  struct Post {
    std::string url;
    std::string form;
  };

  std::unique_ptr<HttpRequest> PostForm(std::string_view url, std::string_view form) override;

  std::optional<HttpReply> reply;  // Requests stay under way until this is set; then every one gets it.
  Http* realClient = nullptr;      // When set, requests go through it instead.
  std::vector<Post> posts;
  int openRequests = 0;  // Those to the fake server that the game still holds.
};

}  // namespace dolgaran
