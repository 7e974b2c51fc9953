#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "frame/ads_manager.h"
#include "frame/audio_manager.h"
#include "frame/image_loader.h"
#include "frame/input_state.h"
#include "frame/saves/option_data.h"
#include "frame/saves/save_data.h"
#include "frame/settings.h"
#include "host/host.h"

namespace dolgaran {

// The state that every screen shares, owned by the running game.
class GameProperty {
 public:
  static constexpr std::array<std::string_view, 3> SaveDataFile{"savedata1.sav", "savedata2.sav", "savedata3.sav"};
  static constexpr std::string_view OptionDataFile = "optiondata.sav";

  GameProperty(const Host& gameHost, Settings buildSettings);
  GameProperty(const GameProperty&) = delete;
  GameProperty& operator=(const GameProperty&) = delete;

  // From min up to, but never reaching, max; min when that leaves nothing.
  int Random(int min, int max) { return host.random.Random(min, max); }
  Texture LoadTexture(std::string_view path) const { return host.resources.LoadTexture(path); }

  // A slot that is missing, empty or damaged reads as a new game.
  SaveData GetSaveData(int no) const;
  void LoadSaveData(int no) { saveData = GetSaveData(no); }
  [[nodiscard]] bool SaveSaveData(int no);

  // The options are mostly written as a screen is left, so a failure is kept for the next idle screen to tell of.
  void SaveOptionData();
  bool TakeOptionSaveFailure();

  const Host host;
  const Settings settings;
  OptionData optionData;
  SaveData saveData;
  AdsManager adsManager;
  ImageLoader image;
  AudioManager audio;
  InputState input;
  std::optional<int> batteryLevel;  // In percent, as last read.

 private:
  std::string LoadFile(std::string_view name) const;
  OptionData LoadOptionData() const;

  bool hasOptionSaveFailed = false;
};

}  // namespace dolgaran
