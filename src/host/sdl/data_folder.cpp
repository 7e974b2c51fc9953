#include "host/sdl/data_folder.h"

#include <fmt/core.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <system_error>

#include "host/sdl/folder_files.h"
#include "host/sdl/sdl_handles.h"

namespace dolgaran {
namespace {

// The longest script the game ships is about 2 KB.
constexpr std::size_t MaxScriptSize = 1024 * 1024;
// The list of some 250 files is about 10 KB.
constexpr std::size_t MaxManifestSize = 1024 * 1024;

bool IsReadable(const std::string& file) { return access(file.c_str(), R_OK) == 0; }

// SDL opens an asset without care for what it is, and would wait for ever on a FIFO.
bool IsReadableFile(const std::string& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && IsReadable(file);
}

// How far a place beside the program has shown itself to be the data folder.
enum class Likeness { None, Shut, Listed };

// A place is the data folder when it is a folder, or a link to one, that holds the list of the data. Any other thing
// of that name beside a shared program folder, a program called "data" or a stray folder, is none of the game's. One
// that the player may not look into may be it: the check then names what stands in the way.
Likeness LikenessOf(const std::string& folder) {
  struct stat status {};
  if (lstat(fmt::format("{}/{}", folder, DataFolder::ManifestName).c_str(), &status) == 0) return Likeness::Listed;
  return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? Likeness::None : Likeness::Shut;
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

// The folder of a path, ending in a slash.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// The folder of the program from the name that it was started by, which execve() keeps for it. That name is the
// program's own only when it leads to the same file, through links whose targets are relative to the link's folder:
// a launcher may start a program from a descriptor, by a name that is gone once it runs. The name may be relative to
// the working folder, which the game never changes.
std::optional<std::string> FolderOfStartedProgram() {
  constexpr int MaxLinks = 40;  // As many as the kernel follows.
  const auto* started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
  if (!started || *started == '\0') return std::nullopt;
  std::string program = started;
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(program.c_str(), &status) != 0) return std::nullopt;
    if (!S_ISLNK(status.st_mode)) break;
    std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
    const ssize_t length = readlink(program.c_str(), target.data(), target.size());
    if (links == MaxLinks || length <= 0 || static_cast<std::size_t>(length) == target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    program = target.front() == '/' ? target : FolderOf(program) + target;
  }
  struct stat running {};
  struct stat found {};
  if (stat("/proc/self/exe", &running) != 0 || stat(program.c_str(), &found) != 0 || running.st_dev != found.st_dev ||
      running.st_ino != found.st_ino) {
    return std::nullopt;
  }
  return FolderOf(program);
}

// Where the program is, ending in a slash. SDL learns it from /proc/self/exe, which the kernel cannot spell out for
// a program deeper than PATH_MAX. Such a program can only have been started by a relative name, which then tells.
std::string ProgramFolder() {
  SDL_ClearError();
  if (const Handle<char, SDL_free> folder(SDL_GetBasePath()); folder) return folder.get();
  std::string why = SDL_GetError();
  if (std::optional<std::string> folder = FolderOfStartedProgram()) return *std::move(folder);
  // SDL gives no reason when the link cannot be read; the link itself does.
  char path[PATH_MAX];
  if (readlink("/proc/self/exe", path, sizeof path) < 0) why = fmt::format("/proc/self/exe: {}", ErrorText(errno));
  throw std::runtime_error("cannot tell where the game is: " + (why.empty() ? "no reason given" : why));
}

// A PNG file gives its size right after its signature and the heading of its first chunk.
Picture MeasurePicture(std::string_view path, const std::string& file) {
  constexpr Uint64 PngSignature = 0x89504E470D0A1A0A;
  const Handle<SDL_RWops, SDL_RWclose> stream(Require(SDL_RWFromFile(file.c_str(), "rb"), "open " + file));
  const Uint64 signature = SDL_ReadBE64(stream.get());
  SDL_ReadBE64(stream.get());
  const int width = static_cast<int>(SDL_ReadBE32(stream.get()));
  const int height = static_cast<int>(SDL_ReadBE32(stream.get()));
  if (signature != PngSignature || width <= 0 || height <= 0) throw std::runtime_error("not a picture: " + file);
  return {std::string(path), width, height};
}

[[noreturn]] void ThrowDamaged(const std::string& file, std::string_view why) {
  throw std::runtime_error(fmt::format("damaged asset: {} ({})", file, why));
}

[[noreturn]] void ThrowUnreadable(const std::string& file, int error) {
  throw std::runtime_error(fmt::format("unreadable asset: {} ({})", file, ErrorText(error)));
}

// Why a file, or the one that its link leads to, could not be looked at. Only a file that is not there is missing: a
// folder on the way that the player may not search stands in the way of one that may well be there.
[[noreturn]] void ThrowUnreached(const std::string& file, int error, bool byItsLink) {
  if (error == ENOENT || error == ENOTDIR) {
    throw std::runtime_error(byItsLink ? fmt::format("missing asset: {} (its link leads nowhere)", file)
                                       : "missing asset: " + file);
  }
  if (error == ELOOP) {
    ThrowDamaged(file, byItsLink ? "its link leads round in a loop" : "a link on the way to it leads round in a loop");
  }
  ThrowUnreadable(file, error);
}

// One stat for a file as it is installed, two where a link stands in for it.
void CheckFile(const std::string& file, std::optional<std::uintmax_t> size) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) ThrowUnreached(file, errno, false);
  const bool linked = S_ISLNK(status.st_mode);
  if (linked && stat(file.c_str(), &status) != 0) ThrowUnreached(file, errno, true);
  if (!S_ISREG(status.st_mode)) ThrowDamaged(file, "not a plain file");
  if (status.st_size == 0) ThrowDamaged(file, "empty");
  const auto bytes = static_cast<std::uintmax_t>(status.st_size);
  if (size && !linked && bytes != *size) ThrowDamaged(file, fmt::format("{} bytes, not {}", bytes, *size));
  if (!IsReadable(file)) ThrowUnreadable(file, errno);
}

// Takes the line at the start of `text`, without its end.
std::optional<std::string_view> TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

// A number in decimal that the line starts with, then a space; the rest of the line is left in it.
std::optional<std::uintmax_t> TakeNumber(std::string_view& line) {
  std::uintmax_t number = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), number);
  if (error != std::errc{} || end == line.data() + line.size() || *end != ' ') return std::nullopt;
  line.remove_prefix(static_cast<std::size_t>(end - line.data()) + 1);
  return number;
}

}  // namespace

DataFolder::DataFolder() : DataFolder(FolderBeside(ProgramFolder())) {}

std::string DataFolder::FolderBeside(std::string_view programFolder) {
  const std::array places{fmt::format("{}data", programFolder), fmt::format("{}../share/dolgaran", programFolder)};
  std::optional<std::string> firstShut;
  for (const std::string& place : places) {
    const Likeness likeness = LikenessOf(place);
    if (likeness == Likeness::Listed) return place;
    if (likeness == Likeness::Shut && !firstShut) firstShut = place;
  }
  if (firstShut) return *firstShut;
  throw std::runtime_error(
      fmt::format("missing asset: {}/{} or {}/{}", places[0], ManifestName, places[1], ManifestName));
}

Texture DataFolder::LoadTexture(std::string_view path) {
  std::weak_ptr<const Picture>& known = pictures[std::string(path)];
  Texture texture = known.lock();
  if (!texture) {
    known = texture = std::make_shared<const Picture>(MeasurePicture(path, Locate(path, "png")));
    if (loadObserver) loadObserver(texture);
  }
  return texture;
}

std::optional<std::string> DataFolder::LoadText(std::string_view path) {
  return ReadWholeFile(FileOf(path, "txt"), MaxScriptSize);
}

std::string DataFolder::Locate(std::string_view path, std::string_view extension) const {
  std::string file = FileOf(path, extension);
  if (!IsReadableFile(file)) throw std::runtime_error("missing asset: " + file);
  return file;
}

void DataFolder::CheckFiles() const {
  const std::string manifest = fmt::format("{}/{}", folder, ManifestName);
  CheckFile(manifest, std::nullopt);
  const std::optional<std::string> read = ReadWholeFile(manifest, MaxManifestSize);
  if (!read) ThrowDamaged(manifest, "cannot be read whole");

  // "N files", then N lines of "SIZE PATH", each ended: a list that was cut short is told from a short list.
  std::string_view text = *read;
  std::optional<std::string_view> line = TakeLine(text);
  const std::optional<std::uintmax_t> count = line ? TakeNumber(*line) : std::nullopt;
  if (!count || *line != "files") ThrowDamaged(manifest, "no count of files on line 1");
  for (std::uintmax_t entry = 1; entry <= *count; ++entry) {
    line = TakeLine(text);
    if (!line) ThrowDamaged(manifest, fmt::format("{} of {} files listed", entry - 1, *count));
    const std::optional<std::uintmax_t> size = TakeNumber(*line);
    if (!size || line->empty()) ThrowDamaged(manifest, fmt::format("line {} unreadable", entry + 1));
    CheckFile(fmt::format("{}/{}", folder, *line), size);
  }
  if (!text.empty()) ThrowDamaged(manifest, fmt::format("more than {} files listed", *count));
}

std::string DataFolder::FileOf(std::string_view path, std::string_view extension) const {
  return fmt::format("{}/{}.{}", folder, path, extension);
}

}  // namespace dolgaran
