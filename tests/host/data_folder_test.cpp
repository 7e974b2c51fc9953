#include "host/sdl/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/strange_files.h"
#include "support/temporary_folder.h"

namespace dolgaran {
namespace {

// SDL would wait on a FIFO for ever, or read a device until memory runs out. The game names the file and stops.
TEST(DataFolder, AnAssetThatIsNoneOfTheGamesIsRefusedAtOnce) {
  const TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path() + "/Image");
  DataFolder data(folder.Path());
  for (const StrangeFile kind : StrangeFiles) {
    SCOPED_TRACE(NameOf(kind));
    MakeStrangeFile(kind, folder.Path() + "/Image/title.png");
    MakeStrangeFile(kind, folder.Path() + "/script.txt");
    EXPECT_THAT([&] { data.LoadTexture("Image/title"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(folder.Path() + "/Image/title.png")));
    EXPECT_EQ(data.LoadText("script"), std::nullopt);
  }
}

}  // namespace
}  // namespace dolgaran
