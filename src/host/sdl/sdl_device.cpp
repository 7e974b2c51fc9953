/*
 * Each request goes straight to SDL or the C library, and no state is kept here between calls. A
 * link or clipboard failure is only logged, so the caller never learns of it.
 */
#include "host/sdl/sdl_device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace dolgaran {

bool IsWebLink(std::string_view url) {
  // Bytes compare as unsigned, so UTF-8 bytes from 0x80 up pass; the scheme must be in lower case.
  return (url.starts_with("http://") || url.starts_with("https://")) &&
         std::ranges::all_of(url, [](unsigned char byte) { return byte > ' ' && byte != 0x7F; });
}

LocalTime SdlDevice::Now() const {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
  return {.year = local.tm_year + 1900,
          .month = local.tm_mon + 1,
          .day = local.tm_mday,
          .hour = local.tm_hour,
          .minute = local.tm_min,
          .second = local.tm_sec,
          .millisecond = static_cast<int>(now.tv_nsec / 1'000'000)};
}

std::optional<int> SdlDevice::BatteryLevel() const {
  // Stays negative when SDL cannot tell the charge, which becomes nullopt; 0 is a real level.
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  return percent >= 0 ? std::optional(percent) : std::nullopt;
}

std::string SdlDevice::PlatformName() const { return SDL_GetPlatform(); }

void SdlDevice::SetTextInput(bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); }

void SdlDevice::OpenLink(std::string_view url) {
  if (IsWebLink(url) && SDL_OpenURL(std::string(url).c_str()) != 0) {
    Log(fmt::format("cannot open a link: {}", SDL_GetError()));
  }
}

void SdlDevice::Share(std::string_view text, std::string_view url, std::string_view /*pictureFile*/) {
  const std::string message = url.empty() ? std::string(text) : fmt::format("{}\n{}", text, url);
  if (SDL_SetClipboardText(message.c_str()) != 0) Log(fmt::format("cannot share: {}", SDL_GetError()));
}

// The explicit length is needed because a string_view may lack a terminating null.
void SdlDevice::Log(std::string_view line) { SDL_Log("%.*s", static_cast<int>(line.size()), line.data()); }

}  // namespace dolgaran
