#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/resources.h"

namespace dolgaran {

// The game's pictures, sounds, scripts and font on disk. Loading a picture only measures it: its pixels are the
// renderer's business, so a run that draws nothing decodes nothing.
class DataFolder final : public Resources {
 public:
  // Finds the folder from the running program: beside it in a build tree, under share/ once installed. Throws when it
  // cannot tell where the program is, saying why.
  DataFolder();
  explicit DataFolder(std::string folder) : folder(std::move(folder)) {}
  // That folder for a program in `programFolder`, which ends in a slash: the first of those places that is a folder
  // holding the list of the data, or else the first that the player may not look into, so that the check names what
  // stands in the way. Throws, naming both places, when there is neither.
  static std::string FolderBeside(std::string_view programFolder);

  Texture LoadTexture(std::string_view path) override;
  // Nothing when the text is missing, or is not a plain file of a size that a script could have.
  std::optional<std::string> LoadText(std::string_view path) override;

  // The file of a resource. Throws when it is missing or is no plain file.
  std::string Locate(std::string_view path, std::string_view extension) const;

  // The list of every file of the data with its size, which the asset build writes (assets/list_files.cmake).
  static constexpr std::string_view ManifestName = "manifest.txt";
  // Throws, naming the first file that is wrong, unless the list reads well and each file on it is there, readable,
  // a plain file, not empty, and of the size listed. A damaged install is then found at start-up, not when the map
  // opens or a tune starts. A link may lead to a file of any size: a packager links the font and the licences to the
  // system's own copies, which are updated apart from the game.
  void CheckFiles() const;

  // From now on, tells of each picture that is loaded afresh.
  void SetLoadObserver(std::function<void(const Texture&)> observer) { loadObserver = std::move(observer); }

 private:
  std::string FileOf(std::string_view path, std::string_view extension) const;

  std::string folder;
  std::map<std::string, std::weak_ptr<const Picture>, std::less<>> pictures;
  std::function<void(const Texture&)> loadObserver;
};

}  // namespace dolgaran
