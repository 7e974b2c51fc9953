/*
 * Checks that a save through FolderFiles either replaces the old file whole or leaves it as it
 * was, and that a read gives all the bytes or nothing. Each FolderFiles test works in a
 * TemporaryFolder of its own, and failures come in through WriteCalls, whose entries stand in for
 * the system calls. Results are mostly read back through FolderFiles itself. The name "slot.tmp"
 * matters throughout, since the draft of "slot" is written there before it takes the final name.
 */
#include "host/sdl/folder_files.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/strange_files.h"
#include "support/temporary_folder.h"

namespace dolgaran {
namespace {

using namespace std::string_literals;

// The s suffix keeps the bytes after the NUL; as a plain C string this would end at "old".
const std::string OldBytes = "old\0\r\n\x7F\xFF"s;

// Fails the way a POSIX call does, with -1 and the reason in errno.
int Refuse(int error) {
  errno = error;
  return -1;
}

TEST(FolderFiles, AFailureAtAnyStepOfAWriteKeepsTheOldFile) {
  // Takes one byte a call whatever size is asked for, so three bytes are in the draft when the
  // disk is full.
  const auto fillsUp = [room = 3](int file, const void* bytes, size_t) mutable -> ssize_t {
    return room-- > 0 ? write(file, bytes, 1) : Refuse(ENOSPC);
  };
  const auto closesBadly = [](int file) {
    // The real descriptor is closed first so that it does not leak, and so that this call cannot
    // overwrite the errno set next.
    close(file);
    return Refuse(EIO);
  };
  const std::pair<const char*, WriteCalls> failures[] = {
      {"open", {.open = [](auto...) { return Refuse(EROFS); }}},
      {"write", {.write = fillsUp}},
      {"sync", {.sync = [](int) { return Refuse(EIO); }}},
      {"close", {.close = closesBadly}},
      {"rename", {.rename = [](auto...) { return Refuse(EACCES); }}},
  };
  for (const auto& [step, calls] : failures) {
    SCOPED_TRACE(step);
    const TemporaryFolder folder;
    // Written with the default calls, so that the old file is there before anything fails.
    ASSERT_TRUE(FolderFiles(folder.Path()).Write("slot", OldBytes));

    FolderFiles files(folder.Path(), calls);
    EXPECT_FALSE(files.Write("slot", "new and longer"));
    EXPECT_EQ(files.Read("slot"), OldBytes);
    EXPECT_FALSE(files.Exists("slot.tmp"));
  }
}

TEST(FolderFiles, FinishesAnInterruptedWriteBeforeItReplacesTheOldFile) {
  const TemporaryFolder folder;
  FolderFiles reader(folder.Path());
  ASSERT_TRUE(reader.Write("slot", OldBytes));
  // Longer than "new", so a draft that was not emptied first would leave its tail in the result.
  ASSERT_TRUE(reader.Write("slot.tmp", "left over from a crash"));

  // Odd calls are interrupted and even ones take a byte, so "new" needs six calls. The old file
  // must still read whole at each of them.
  const auto trickles = [&, calls = 0](int file, const void* bytes, size_t) mutable -> ssize_t {
    EXPECT_EQ(reader.Read("slot"), OldBytes);
    return ++calls % 2 ? Refuse(EINTR) : write(file, bytes, 1);
  };
  EXPECT_TRUE(FolderFiles(folder.Path(), {.write = trickles}).Write("slot", "new"));
  EXPECT_EQ(reader.Read("slot"), "new");
}

TEST(FolderFiles, WhatCannotBeReachedIsNeitherReadNorWritten) {
  const TemporaryFolder folder;
  // A rename cannot put a plain file in the place of a folder.
  std::filesystem::create_directory(folder.Path() + "/slot");
  for (const std::string& place : {folder.Path(), folder.Path() + "/missing", ""s}) {
    FolderFiles files(place);
    EXPECT_FALSE(files.Write("slot", "bytes")) << place;
    EXPECT_EQ(files.Read("slot"), std::nullopt) << place;
  }
}

TEST(FolderFiles, WhatIsNoFileOfTheGamesReadsAsNothingAtOnceAndIsLeftAsItWas) {
  for (const StrangeFile kind : StrangeFiles) {
    SCOPED_TRACE(NameOf(kind));
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/slot";
    MakeStrangeFile(kind, file);
    const std::string before = Fingerprint(file);
    FolderFiles files(folder.Path());
    EXPECT_EQ(files.Read("slot"), std::nullopt);
    EXPECT_EQ(Fingerprint(file), before);
    // Saving replaces it, and never writes through it.
    ASSERT_TRUE(files.Write("slot", OldBytes));
    EXPECT_EQ(files.Read("slot"), OldBytes);
  }
}

TEST(FolderFiles, MakesItsOwnDraftWhateverStandsAtItsNameAndNeverWritesThroughIt) {
  for (const StrayFile kind : StrayFiles) {
    for (const bool replaces : {false, true}) {
      SCOPED_TRACE(fmt::format("{} at the draft's name{}", NameOf(kind), replaces ? ", over an old file" : ""));
      const TemporaryFolder folder;
      const std::string stray = folder.Path() + "/slot.tmp";
      FolderFiles files(folder.Path());
      // A write that followed a link at the draft's name would change this file, which is compared
      // at the end.
      ASSERT_TRUE(files.Write("other", OldBytes));
      if (replaces) {
        ASSERT_TRUE(files.Write("slot", OldBytes));
      }
      MakeStrayFile(kind, stray, folder.Path() + "/other");
      // With a reader at its far end, a FIFO opened for writing would not wait, and would take what was written.
      const int reader = kind == StrayFile::Fifo ? open(stray.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;

      if (kind == StrayFile::Folder) {
        EXPECT_FALSE(files.Write("slot", "new")) << "a folder cannot be removed, and the write says so";
        // The failed write leaves what was there before: the old bytes, or no file.
        EXPECT_EQ(files.Read("slot"), replaces ? std::optional(OldBytes) : std::nullopt);
      } else {
        EXPECT_TRUE(files.Write("slot", "new"));
        EXPECT_EQ(files.Read("slot"), "new");
        EXPECT_FALSE(files.Exists("slot.tmp"));
      }
      EXPECT_EQ(files.Read("other"), OldBytes);
      if (reader >= 0) {
        char byte = 0;
        // An empty FIFO gives 0 without a writer and -1 with one; 1 would mean that a byte went
        // in.
        EXPECT_LE(read(reader, &byte, 1), 0) << "written into the FIFO";
        close(reader);
      }
    }
  }
}

TEST(FolderFiles, ReadsAFileUpToItsBoundAndNoneThatIsLarger) {
  const TemporaryFolder folder;
  FolderFiles files(folder.Path());
  const std::string largest(FolderFiles::MaxFileSize, '\x7F');
  ASSERT_TRUE(files.Write("slot", largest));
  EXPECT_EQ(files.Read("slot"), largest);
  // One byte over the bound is still written, but reads as nothing.
  ASSERT_TRUE(files.Write("slot", largest + 'x'));
  EXPECT_EQ(files.Read("slot"), std::nullopt);
}

// Such a file tells its size as 0, as one that grows while it is read has told too little.
TEST(ReadWholeFile, AFileLargerThanItSaidIsStillHeldToTheBound) {
  const std::string status = ReadWholeFile("/proc/self/status").value();
  EXPECT_THAT(status, testing::HasSubstr("Name:"));
  // The file's length may shift a little between two reads, but not by half.
  EXPECT_EQ(ReadWholeFile("/proc/self/status", status.size() / 2), std::nullopt);
}

}  // namespace
}  // namespace dolgaran
