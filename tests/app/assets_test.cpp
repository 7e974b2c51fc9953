// Holds the built pictures and sounds against all that the game can ask of them.

#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "events/script_reader.h"
#include "frame/widgets/button_cells.h"
#include "host/sdl/sdl_audio.h"
#include "player/my_character_image_data.h"
#include "stage/banners/banner_cells.h"
#include "stage/effect_cells.h"
#include "stage/enemy.h"
#include "stage/items/item_cells.h"
#include "stage/projectiles/fly_item_cells.h"
#include "stage/screen_main.h"
#include "stage/status/style_cells.h"
#include "stagedata/area.h"
#include "support/game_driver.h"
#include "support/sheet_checks.h"

namespace dolgaran {
namespace {

// Paths of pictures and sounds are always spelt out whole, so the sources themselves are the list of them.
std::set<std::string> PathsInSources(const std::string& folder) {
  // A set, so a path spelt in several sources is counted once, which the tests that compare sizes
  // rely on.
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DOLGARAN_SOURCE_DIR "/src")) {
    // An entry that yields no text, such as a folder, counts as empty and adds no path.
    const std::string code = ReadWholeFile(entry.path()).value_or("");
    // Finds each string literal that opens with the folder's name. Stepping past the opening quote
    // makes the cut start at the path itself and keeps the next search from finding the same
    // literal again. With "Image/button" quoted at 10, the path starts at 11, its closing quote is
    // at 23, and 12 characters are taken.
    for (std::size_t at = 0; (at = code.find('"' + folder + '/', at)) != code.npos;) {
      ++at;
      paths.insert(code.substr(at, code.find('"', at) - at));
    }
  }
  return paths;
}

class Assets : public testing::Test {
 protected:
  void ExpectInside(std::string_view path, const auto& cell) { ExpectOnSheet(*game.data.LoadTexture(path), cell); }
  void ExpectAllInside(std::string_view path, const auto& cells) {
    for (const auto& cell : cells) ExpectInside(path, cell);
  }

  // Hidden ones too. The scenery's windows slide past their pictures on purpose.
  void ExpectCutOutsInside(const Node& node) {
    // A node without a texture has nothing to check itself, but its children are still walked.
    if (node.texture && !node.texture->path.starts_with("Image/background/")) ExpectOnSheet(*node.texture, node.source);
    for (const auto& child : node.children) ExpectCutOutsInside(*child);
  }

  // The rectangles of the layers are one pixel high, as only their reach to the right matters
  // here.
  void ExpectSceneryCovers(const Layers& layers, int width) {
    ExpectInside(layers.front, Rect{0, 0, width, 1});
    if (!layers.overlay.empty()) ExpectInside(layers.overlay, Rect{0, 0, width, 1});
    // A layer that moves half as far as the front needs only half of the extra width. For an area
    // 1000 wide on a screen 400 wide, the front moves 600 and the back 300, so the back must reach
    // 700.
    if (!layers.back.empty()) ExpectInside(layers.back, Rect{0, 0, (width + ScreenWidth) / 2, 1});
    const AnimatedPiece& piece = layers.piece;
    if (piece.path.empty()) return;
    // The last entry is left out of the search for the highest cell number. Numbers count from 0,
    // hence the 1 added. The piece must have at least two entries, or there is no maximum to take.
    const int frames = std::ranges::max(piece.frames.first(piece.frames.size() - 1)) + 1;
    ExpectInside(piece.path, Rect{0, 0, frames * piece.frameWidth, frames * piece.frameHeight});
  }

  GameDriver game;
};

TEST_F(Assets, EveryPictureDecodes) {
  const std::set<std::string> paths = PathsInSources("Image");
  // Without this, a search that found nothing would let the loop below pass without checking a
  // picture.
  EXPECT_GT(paths.size(), 100U);
  for (const std::string& path : paths) {
    // A throw is turned into a failure of this one picture, so the others are still tried.
    EXPECT_NO_THROW(EXPECT_TRUE(SurfaceHandle(IMG_Load(game.data.Locate(path, "png").c_str()))) << path);
  }
}

// The list is read off the data folder once every other asset is made: it must hold all that the game loads.
TEST_F(Assets, TheListOfTheDataHoldsEveryFileTheGameLoadsAndTheBuiltFolderMatchesIt) {
  EXPECT_NO_THROW(game.data.CheckFiles());
  // The font lies one folder below the data folder, so two steps up from its file lead to where
  // the list is.
  const std::filesystem::path folder =
      std::filesystem::path(game.data.Locate(FontPath, "ttf")).parent_path().parent_path();
  // If the list can't be opened, nothing is read from it and every file below is reported as
  // missing.
  std::ifstream manifest(folder / DataFolder::ManifestName);
  std::set<std::string> listed;
  std::string size, path;
  while (manifest >> size >> path) listed.insert(path);

  // The sources spell paths without their extensions, while the list has them, so they are added
  // here.
  std::set<std::string> loaded{std::string(FontPath) + ".ttf"};
  for (const std::string& picture : PathsInSources("Image")) loaded.insert(picture + ".png");
  for (const std::string& sound : PathsInSources("Audio")) loaded.insert(sound + ".ogg");
  for (const auto& script : std::filesystem::recursive_directory_iterator(DOLGARAN_SOURCE_DIR "/assets/scripts")) {
    if (script.path().extension() == ".txt") {
      // A script keeps its place below the scripts folder: a/b.txt there is looked up as
      // Data/Event/a/b.txt.
      loaded.insert("Data/Event/" + script.path().lexically_relative(DOLGARAN_SOURCE_DIR "/assets/scripts").string());
    }
  }
  // This goes one way only: a listed file that is not among the loaded ones passes here.
  for (const std::string& file : loaded) EXPECT_TRUE(listed.contains(file)) << file;
}

TEST_F(Assets, EveryTuneAndSoundPlays) {
  // A path spelt in the sources but absent from both tables, or one that the tables hold twice,
  // makes the counts differ.
  EXPECT_EQ(PathsInSources("Audio").size(), AudioBGMPath.size() + AudioSEPath.size());
  // Must come before the audio is made, as SDL reads the hint when it opens its driver. The
  // override priority wins over a driver set in the environment, so no sound card is needed.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  SdlAudio audio(game.data);
  for (const std::string_view path : AudioSEPath) EXPECT_NO_THROW(audio.LoadSound(path));
  for (const std::string_view path : AudioBGMPath) {
    EXPECT_NO_THROW(audio.PlayMusic(path, /*loop=*/false));
    EXPECT_TRUE(audio.IsMusicPlaying()) << path;
  }
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

TEST_F(Assets, TheInterfacesSheetsHoldTheirCells) {
  for (const ButtonCells& cells : ButtonImagePosition) {
    ExpectAllInside("Image/button", std::array{cells.normal, cells.pressed, cells.disabled});
  }
  ExpectAllInside("Image/main/item", ItemImageRect);
  ExpectAllInside("Image/main/item", FlyItemCells);
  ExpectInside("Image/main/item", CheckMarkRect);
  ExpectAllInside("Image/main/equipment", EquipmentImageRect);
  ExpectAllInside("Image/main/effect", HitEffectImageRect);
  ExpectAllInside("Image/main/effect", CursorImageRect);
  ExpectAllInside("Image/main/strings", ImageNumberList);
  ExpectAllInside("Image/main/strings", std::array{ImageStageRect, ImageStartRect, ImageClearRect, ImageBonusRect,
                                                   ImageVictoryRect, ImageVitalRect, ImageLifeRect, ImageTotalRect});
  ExpectAllInside("Image/main/stylestrings", StyleImageRect);
  // Faces lie five to a row, each 72 by 96. The division is whole: 20 faces make 4 rows, 384
  // pixels high.
  ExpectInside("Image/main/face", Rect{0, 0, 5 * 72, FaceCount / 5 * 96});
}

TEST_F(Assets, TheHeroesSheetsHoldTheirCells) {
  ExpectAllInside(ImageLoader::MyCharacterPath(0), MyCharacterImageData::MyCharacter1CharaImageRange);
  ExpectAllInside(ImageLoader::MyCharacterPath(1), MyCharacterImageData::MyCharacter2CharaImageRange);
}

TEST_F(Assets, EveryAreasSheetsHoldItsEnemiesAndItsSceneryReachesItsEnd) {
  for (const auto [stageKbn, width] : AreaWidthList) {
    SCOPED_TRACE(stageKbn);
    // Scenery of another kind than layers has no width to check here.
    if (const auto* layers = std::get_if<Layers>(&GetArea(stageKbn).scenery)) ExpectSceneryCovers(*layers, width);
    for (int hero = 0; hero < HeroCount; ++hero) {
      game.Property().image.ChangeMyCharacter(hero);
      game.StartAt(ScreenKbn::Main, {{.Mode = 1, .StageKbn = stageKbn, .CharacterKbn = hero}});
      ExpectCutOutsInside(game.root);

      const StageManager& stage = game.CurrentScreen<ScreenMain>().GetCharacterManager().GetFight().stage;
      for (const auto& enemy : stage.GetStageEnemyList()) {
        const EnemyLook& look = enemy->GetKind().look;
        // The same number picks an enemy's sheet and its face, so both lists must keep one order.
        const Picture& sheet = *stage.GetEnemyTexture().at(look.imageNo);
        for (const CharacterImageRange& cell : look.imageRange) ExpectOnSheet(sheet, cell);
        const FacePoint face = stage.GetEnemyFaceImagePositionList()[look.imageNo];
        ExpectOnSheet(sheet, Rect{face.x, face.y, 36, 42});
      }
    }
  }
}

TEST_F(Assets, EveryMenuCutsFromInsideItsPictures) {
  using enum ScreenKbn;
  for (const ScreenKbn screenKbn : {Title, Map, NetRanking, Help, KeyConfig, Clear, StoryShikato, Highscore}) {
    for (int hero = 0; hero < HeroCount; ++hero) {
      game.StartAt(screenKbn, TransitionData::ForScore(hero, StyleCount - 1));
      ExpectCutOutsInside(game.root);
    }
  }
}

}  // namespace
}  // namespace dolgaran
