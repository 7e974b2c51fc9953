#pragma once

#include "host/device.h"

namespace dolgaran {

// True for an http or https address without spaces or control characters.
bool IsWebLink(std::string_view url);

// The desktop's clock, battery, browser and clipboard.
class SdlDevice final : public Device {
 public:
  LocalTime Now() const override;
  std::optional<int> BatteryLevel() const override;
  std::string PlatformName() const override;
  void SetTextInput(bool on) override;
  void OpenLink(std::string_view url) override;
  // Puts the text and the link on the clipboard, which takes no picture.
  void Share(std::string_view text, std::string_view url, std::string_view pictureFile) override;
  void Log(std::string_view line) override;
  void Quit() override { quitting = true; }

  bool IsQuitting() const { return quitting; }

 private:
  bool quitting = false;
};

}  // namespace dolgaran
