#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dolgaran {

struct LocalTime {
  int year = 2000;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// The small services of the machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual LocalTime Now() const = 0;
  // In percent; nothing when the machine has no battery or cannot tell.
  virtual std::optional<int> BatteryLevel() const = 0;
  // Such as "Linux": never a host's or a user's name.
  virtual std::string PlatformName() const = 0;

  // While it is on, the input snapshots carry typed text.
  virtual void SetTextInput(bool on) = 0;
  // Only http and https links open; anything else, an empty link too, does nothing.
  virtual void OpenLink(std::string_view url) = 0;
  // The link and the picture, a file in the player's folder, may each be empty.
  virtual void Share(std::string_view text, std::string_view url, std::string_view pictureFile) = 0;
  virtual void Log(std::string_view line) = 0;
  // Ends the program once the running step has returned.
  virtual void Quit() = 0;
};

}  // namespace dolgaran
