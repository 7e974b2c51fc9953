#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dolgaran {

// What may stand where the game keeps a file of its own: none of it is anything the game wrote, and none of it may
// hold the game up, fill its memory or be changed by it.
enum class StrangeFile { Fifo, LinkToZeros, LinkToNoise, HugeSparseFile };
inline constexpr std::array StrangeFiles{StrangeFile::Fifo, StrangeFile::LinkToZeros, StrangeFile::LinkToNoise,
                                         StrangeFile::HugeSparseFile};

// What may stand at the name of a draft, left there by someone else. A link or a second name leads to another file of
// the player's, or to a folder; a save may remove the stray, but never write through it nor wait on it.
enum class StrayFile { Fifo, LinkToFile, SecondName, DanglingLink, LinkToFolder, Folder };
inline constexpr std::array StrayFiles{StrayFile::Fifo,         StrayFile::LinkToFile,   StrayFile::SecondName,
                                       StrayFile::DanglingLink, StrayFile::LinkToFolder, StrayFile::Folder};

std::string_view NameOf(StrangeFile kind);
std::string_view NameOf(StrayFile kind);
// Puts one in place of the file, which may be missing. The sparse file costs no room on the disk.
void MakeStrangeFile(StrangeFile kind, const std::string& file);
// Puts one at `file`. A link or a second name leads to `other`, a link to nothing to `other` + ".nowhere", and a link
// to a folder to the folder that holds `other`.
void MakeStrayFile(StrayFile kind, const std::string& file, const std::string& other);
// All that a reader could change about the file itself: its kind, size, blocks, inode, times and a link's target.
std::string Fingerprint(const std::string& file);

}  // namespace dolgaran
