/*
 * Turns script text into lines and message text into rows, and checks both without a screen. The
 * first half feeds text to the parser and looks at the fields or at the line number named in the
 * error; the second fills the typewriter at one go and compares its three rows.
 */
#include "events/script_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events/typewriter.h"

namespace dolgaran {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

EventScript Parse(std::string_view text, std::size_t actorCount = 2) { return ParseScript(text, "file", actorCount); }

// Fields beyond the seventh are ignored, and numbers may have leading zeros, a plus sign or blanks
// around them. A message keeps its face number as written, while an action's actor is lowered by
// one: 2 becomes 1, and 0 stays 0.
TEST(ScriptReader, ReadsMessagesAndActions) {
  const EventScript script = Parse("0,19,冥,ただいま,0,0,0,extra\n00,2,, +11 ,30,0,0\n1,0,,-4,0,203,10204");
  ASSERT_EQ(script.size(), 3U);
  EXPECT_TRUE(script[0].isMessageView);
  EXPECT_EQ(script[0].characterKbn, 19);
  EXPECT_EQ(script[0].charaName, "冥");
  EXPECT_EQ(script[0].message, U"ただいま");

  EXPECT_FALSE(script[1].isMessageView);
  EXPECT_EQ(script[1].characterKbn, 1);
  EXPECT_EQ(script[1].actionKbn, EventActionKbn::ScrollRight);
  EXPECT_EQ(script[1].messageSpeed, 30);

  EXPECT_EQ(script[2].characterKbn, 0);
  EXPECT_EQ(script[2].transitionCount, 203);
  EXPECT_EQ(static_cast<int>(script[2].finishKbn), 10204);
}

TEST(ScriptReader, LineEndsAndAByteOrderMarkMakeNoDifference) {
  const EventScript plain = Parse("0,1,a,b,0,0,0\n0,2,,,0,0,2");
  // The byte order mark is a literal of its own, since a hex escape would otherwise take in the
  // digit 0 that follows it.
  for (const char* text : {"0,1,a,b,0,0,0\r\n0,2,,,0,0,2\r\n", "0,1,a,b,0,0,0\r0,2,,,0,0,2",
                           "\xEF\xBB\xBF"
                           "0,1,a,b,0,0,0\n0,2,,,0,0,2\n\n"}) {
    EXPECT_EQ(Parse(text), plain) << text;
  }
}

TEST(ScriptReader, NamesTheLineThatIsBroken) {
  for (const char* line : {"", "0,1,a,b,0,0", "0,x,a,b,0,0,0", "0,1,a,b,,0,0", "0,1,a,b,0,1.5,0",
                           "0,1,a,b,0,0,99999999999", "0,20,a,b,0,0,0", "0,-1,a,b,0,0,0", "1,3,,22,1,0,0",
                           "1,-1,,0,1,0,0", "1,1,,walk,1,0,0", "1,1,,0,-1,0,0", "0,1,a,\xE3\x81,0,0,0"}) {
    const std::string text = std::string("0,0,a,b,0,0,0\n") + line + "\n0,0,a,b,0,0,2";
    EXPECT_THAT([&] { Parse(text); }, ThrowsMessage<ScriptError>(StartsWith("file:2: "))) << line;
  }
  EXPECT_THROW(Parse(" \n"), ScriptError);
  EXPECT_THROW(Parse("1,0,,22,1,0,0", 0), ScriptError);
}

// A row breaks after 17 characters or at the letter r. The first two rows are filled up with wide
// blanks, the third is not, and it takes in all that is left: 52 characters leave 18 in it.
TEST(Typewriter, FillsThreeRowsOfSeventeen) {
  const auto rowsOf = [](std::u32string message) {
    Typewriter typewriter(std::move(message));
    typewriter.SkipMessage();
    return typewriter.GetRows();
  };
  const std::u32string full(17, U'あ');
  // The row may hold 17 characters at most, as the unsigned difference would wrap round for a
  // longer one.
  const auto padded = [](std::u32string row) { return row.append(17 - row.size(), U'　'); };

  EXPECT_THAT(rowsOf(full + full + full + U"い"), ElementsAre(full, full, full + U"い"));
  EXPECT_THAT(rowsOf(U"abcrdefrgrh"), ElementsAre(padded(U"abc"), padded(U"def"), U"grh"));
  // The r after a full row ends the empty second row, so the text goes on in the third.
  EXPECT_THAT(rowsOf(full + U"rい"), ElementsAre(full, padded(U""), U"い"));
}

}  // namespace
}  // namespace dolgaran
