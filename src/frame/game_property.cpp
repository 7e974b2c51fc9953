/*
 * Builds the state that the screens share and moves options and save slots between memory and
 * files. Reads go through LoadFile, which creates a missing file and returns empty text if it
 * cannot be read.
 */
#include "frame/game_property.h"

#include <cstddef>
#include <tuple>
#include <utility>

namespace dolgaran {

// Members are built in the order the class declares them: the options need the host, and the audio
// manager reads the options' volumes as it is built.
GameProperty::GameProperty(const Host& gameHost, Settings buildSettings)
    : host(gameHost),
      settings(std::move(buildSettings)),
      optionData(LoadOptionData()),
      adsManager(host.ads, settings.advertId),
      image(host.resources),
      audio(host.audio, optionData) {}

SaveData GameProperty::GetSaveData(int no) const {
  SaveData record;
  // The slot must be 0 to 2, or at() throws.
  return record.SetBytes(LoadFile(SaveDataFile.at(static_cast<std::size_t>(no)))) ? record : SaveData{};
}

bool GameProperty::SaveSaveData(int no) {
  return host.files.Write(SaveDataFile.at(static_cast<std::size_t>(no)), saveData.GetBytes());
}

void GameProperty::SaveOptionData() { hasOptionSaveFailed = !host.files.Write(OptionDataFile, optionData.GetBytes()); }

// Reading the failure clears it, so it is told once.
bool GameProperty::TakeOptionSaveFailure() { return std::exchange(hasOptionSaveFailed, false); }

std::string GameProperty::LoadFile(std::string_view name) const {
  // An empty file and a missing one mean the same, so nothing is lost if this write fails.
  if (!host.files.Exists(name)) std::ignore = host.files.Write(name, "");
  return host.files.Read(name).value_or("");
}

OptionData GameProperty::LoadOptionData() const {
  OptionData options;
  options.SetBytes(LoadFile(OptionDataFile));
  return options;
}

}  // namespace dolgaran
