/*
 * Converts the options to bytes and back through a single field list, so that saving and loading
 * cannot disagree on the layout. The id and the name follow the numbers as raw text: the id is
 * found by its fixed length and the name is whatever remains. Loading resets the record first,
 * then replaces each default whose stored value passes its check.
 */
#include "frame/saves/option_data.h"

#include <algorithm>

#include "frame/saves/digit_file.h"
#include "frame/utf8_text.h"

namespace dolgaran {
namespace {

template <typename Kbn>
constexpr FieldFormat UpTo(Kbn last) {
  return {.max = static_cast<int>(last)};
}

// The order and the digit counts here are the file format: moving a field or changing its width
// misreads files saved before.
void ListFields(auto& data, auto& file) {
  constexpr FieldFormat StageMark = UpTo(2);
  constexpr FieldFormat Volume = UpTo(Constants::VolumeLevel.size() - 1);

  for (auto& mark : data.stageClearKbn) file.Field(mark, StageMark);
  for (auto& score : data.highscore) file.Field(score, {.digits = 4, .max = LargestNumber(4)});
  file.Field(data.gameProgressKbn, UpTo(GameProgressKbn::ClearCrazy));
  file.Field(data.volumeLevel, Volume);
  file.Field(data.volumeBGM, Volume);
  file.Field(data.volumeSE, Volume);
  file.Field(data.timeView, UpTo(ViewSwitch::Off));
  file.Field(data.batteryView, UpTo(ViewSwitch::Off));
  for (auto& button : data.keys.virtualButton) file.Field(button, UpTo(VirtualButtonKbn::Invalid));
  for (auto& button : data.keys.gamepadButton) file.Field(button, UpTo(JoystickButtonCount - 1));
  for (auto& key : data.keys.keyboard) file.Field(key, UpTo(KeyboardKbnSpace));
  // Two digits end at 16,128, too few for PlayCountMax; three reach 2,048,382.
  for (auto& count : data.playCount) file.Field(count, {.digits = 3, .max = OptionData::PlayCountMax});
  file.Field(data.registNetRankingKbn, UpTo(RegistNetRankingKbn::Registered));
}

bool IsPossibleId(std::string_view id) {
  return id.size() == OptionData::InitId.size() && std::ranges::all_of(id, [](char c) { return c >= ' ' && c <= '~'; });
}

bool IsPossibleName(std::string_view name) {
  return Utf8Text::IsPrintable(name) && Utf8Text::CountUtf16Units(name) <= OptionData::NameMaxLength;
}

}  // namespace

std::string OptionData::GetBytes() const {
  DigitWriter writer;
  ListFields(*this, writer);
  return writer.Bytes() + id + name;
}

void OptionData::SetBytes(std::string_view bytes) {
  *this = {};
  DigitReader reader(bytes);
  ListFields(*this, reader);

  // A file cut short yields a shorter or empty id here, which fails the size check and leaves the
  // default.
  const std::string_view storedId = reader.Rest().substr(0, InitId.size());
  const std::string_view storedName = reader.Rest().substr(storedId.size());
  if (IsPossibleId(storedId)) id = storedId;
  if (IsPossibleName(storedName)) name = storedName;
}

}  // namespace dolgaran
