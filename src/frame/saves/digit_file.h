#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The save files hold numbers as big-endian base-127 digits, one to a byte. A record lists its fields once, as calls
// of Field, and is run past a writer to be saved and past a reader to be loaded.
namespace dolgaran {

inline constexpr int ByteDiv = 127;

// How many digits a field takes, and which values make sense in it.
struct FieldFormat {
  int digits = 1;
  int min = 0;
  int max = ByteDiv - 1;
};

constexpr int LargestNumber(int digits) {
  return digits == 1 ? ByteDiv - 1 : (LargestNumber(digits - 1) + 1) * ByteDiv - 1;
}

class DigitWriter {
 public:
  // A value beyond the field's range is stored as the nearest one within it, so that the file always loads again.
  template <typename Value>
  void Field(const Value& value, FieldFormat format) {
    Write(static_cast<int>(value), format);
  }

  const std::string& Bytes() const { return bytes; }

 private:
  void Write(int value, FieldFormat format);

  std::string bytes;
};

class DigitReader {
 public:
  explicit DigitReader(std::string_view fileBytes) : rest(fileBytes) {}

  // A field that is cut off or out of its range leaves the value as it was.
  template <typename Value>
  void Field(Value& value, FieldFormat format) {
    value = static_cast<Value>(Read(static_cast<int>(value), format));
  }

  bool IsSound() const { return sound; }
  std::string_view Rest() const { return rest; }

 private:
  int Read(int fallback, FieldFormat format);

  std::string_view rest;
  bool sound = true;
};

}  // namespace dolgaran
