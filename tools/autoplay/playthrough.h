#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "support/menu_player.h"

namespace dolgaran::autoplay {

// Every kind of screen but the logo, which shows as the title.
constexpr int ScreenKindCount = static_cast<int>(ScreenKbn::Highscore);

// A driven game that keeps the books of an automatic run: a digest of its states, what it has met, pictures of that,
// and a watch for stalls.
class Playthrough final : public MenuPlayer {
 public:
  // With an empty folder name no pictures are taken.
  Playthrough(int seed, std::string shotFolder);

  int Seed() const { return seed; }
  bool TakesShots() const { return !shotFolder.empty(); }

  // The run fails as stalled after this many frames without progress. A change of screen is progress by itself.
  void SetStallLimit(int frames) { stallLimit = frames; }
  void NoteProgress() { lastProgress = Frame(); }
  // Steps until the input collector has let out all that it was given, which after a stall may take a few steps. New
  // hands take over from the last only then, so that nothing the last pressed comes out under the new ones.
  void WaitForInputToComeOut();

  // Counts distinct things of a kind, such as "areas", for the result line. Takes a picture of each new one, and
  // says whether it was new. Screens are met by themselves, once they have faded in.
  bool Meet(const std::string& kind, const std::string& name);
  // Takes a picture, numbered so that a listing of the folder tells the run in order.
  void Shoot(std::string_view name);
  // Adds key=value to the result line.
  void Report(const std::string& key, std::int64_t value) { figures[key] = value; }
  // Adds one to that figure, and gives it.
  std::int64_t Count(const std::string& key) { return ++figures[key]; }
  // Fails the run unless it has met exactly so many of that kind.
  void ExpectMet(const std::string& kind, int count);

  std::string ResultLine() const;

 private:
  void AfterStep() override;
  void DigestState();
  void Digest(std::string_view bytes);

  int seed;
  std::string shotFolder;
  int shotCount = 0;
  int stallLimit = 5 * 60 * 60;
  int lastProgress = 0;
  bool isScreenMet = false;
  std::uint64_t hash = 0xCBF29CE484222325;
  std::vector<DrawItem> items;
  std::set<std::pair<std::string, std::string>> met;
  std::map<std::string, std::int64_t> figures;
};

}  // namespace dolgaran::autoplay
