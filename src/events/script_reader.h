#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "events/event_text_data.h"

// Reads the story's scripts, whose format docs/scripts.md describes.
namespace dolgaran {

class Resources;

inline constexpr int FaceCount = 20;

// A script that cannot be played. Its text names the file and the line.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string ScriptPath(int scriptNo);

// Both check every line against a scene of that many actors, so that what they give is safe to play and never empty.
// They throw ScriptError.
EventScript ParseScript(std::string_view text, std::string_view path, std::size_t actorCount);
EventScript ReadEventFile(Resources& resources, int scriptNo, std::size_t actorCount);

}  // namespace dolgaran
