/*
 * Puts awkward things where a file is expected, and describes what stands at a path so that two
 * descriptions can be compared. Both makers clear the name first, and MakeStrayFile leaves its
 * FIFO to MakeStrangeFile.
 */
#include "support/strange_files.h"

#include <fmt/core.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace dolgaran {

namespace fs = std::filesystem;

std::string_view NameOf(StrangeFile kind) {
  switch (kind) {
    case StrangeFile::Fifo: return "a FIFO";
    case StrangeFile::LinkToZeros: return "a link to /dev/zero";
    case StrangeFile::LinkToNoise: return "a link to /dev/urandom";
    case StrangeFile::HugeSparseFile: return "a sparse file of 2 GiB";
  }
  return "?";
}

std::string_view NameOf(StrayFile kind) {
  switch (kind) {
    case StrayFile::Fifo: return "a FIFO";
    case StrayFile::LinkToFile: return "a link to another file";
    case StrayFile::SecondName: return "a second name of another file";
    case StrayFile::DanglingLink: return "a link to nothing";
    case StrayFile::LinkToFolder: return "a link to a folder";
    case StrayFile::Folder: return "a folder";
  }
  return "?";
}

void MakeStrayFile(StrayFile kind, const std::string& file, const std::string& other) {
  // The calls below fail on a name that is taken. A missing file is no error here, but a folder
  // that holds something throws.
  fs::remove(file);
  switch (kind) {
    case StrayFile::Fifo: MakeStrangeFile(StrangeFile::Fifo, file); break;
    case StrayFile::LinkToFile: fs::create_symlink(other, file); break;
    // A hard link needs `other` to exist already, and on the same file system.
    case StrayFile::SecondName: fs::create_hard_link(other, file); break;
    case StrayFile::DanglingLink: fs::create_symlink(other + ".nowhere", file); break;
    case StrayFile::LinkToFolder: fs::create_directory_symlink(fs::path(other).parent_path(), file); break;
    case StrayFile::Folder: fs::create_directory(file); break;
  }
}

void MakeStrangeFile(StrangeFile kind, const std::string& file) {
  constexpr std::uintmax_t HugeSize = std::uintmax_t{2} << 30;
  fs::remove(file);
  switch (kind) {
    case StrangeFile::Fifo:
      if (mkfifo(file.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO at " + file);
      break;
    case StrangeFile::LinkToZeros: fs::create_symlink("/dev/zero", file); break;
    case StrangeFile::LinkToNoise: fs::create_symlink("/dev/urandom", file); break;
    case StrangeFile::HugeSparseFile:
      // The unnamed stream makes an empty file and closes it at once, as resize_file needs one
      // that exists.
      std::ofstream{file};
      // 2 << 30 is 2147483648 bytes, one more than a signed 32-bit size can hold.
      fs::resize_file(file, HugeSize);
      break;
  }
}

std::string Fingerprint(const std::string& file) {
  struct stat status {};
  // lstat describes a link itself rather than its target, and opens nothing, so a FIFO cannot
  // block it.
  if (lstat(file.c_str(), &status) != 0) return "missing";
  // The time of last access is left out, so merely reading the file does not alter the text.
  return fmt::format("mode {:o}, {} bytes in {} blocks, inode {}, changed {}.{:09}, written {}.{:09}, linked to '{}'",
                     status.st_mode, status.st_size, status.st_blocks, status.st_ino, status.st_ctim.tv_sec,
                     status.st_ctim.tv_nsec, status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
                     S_ISLNK(status.st_mode) ? fs::read_symlink(file).string() : "");
}

}  // namespace dolgaran
