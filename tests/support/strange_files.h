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

std::string_view NameOf(StrangeFile kind);
// Puts one in place of the file, which may be missing. The sparse file costs no room on the disk.
void MakeStrangeFile(StrangeFile kind, const std::string& file);
// All that a reader could change about the file itself: its kind, size, blocks, inode, times and a link's target.
std::string Fingerprint(const std::string& file);

}  // namespace dolgaran
