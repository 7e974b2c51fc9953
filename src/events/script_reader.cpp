/*
 * Turns the text of a script into a list of checked lines, one entry for each line of text.
 * ReadEventFile finds and loads the file, ParseScript evens out its line ends and splits it, and
 * ParseLine converts the fields. The first bad line stops the whole script: ParseLine throws a
 * bare reason, to which ParseScript adds the path and line number.
 */
#include "events/script_reader.h"

#include <fmt/core.h>
#include <utf8cpp/utf8.h>

#include <utility>

#include "frame/text_fields.h"
#include "host/resources.h"

namespace dolgaran {
namespace {

// The order is that of the columns in a script line, and FieldCount, being last, equals their
// number, 7.
enum Field { LineKind, Character, Name, Content, Wait, Progress, Finish, FieldCount };

constexpr int ScriptsPerFolder = 100;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Lines may end in LF, CR LF or CR alone.
std::string WithPlainLineEnds(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The CR of a CR LF pair is dropped and its LF kept, while a lone CR becomes LF: "a\r\nb\rc"
    // gives "a\nb\nc".
    if (!text.substr(i).starts_with("\r\n")) plain += text[i] == '\r' ? '\n' : text[i];
  }
  return plain;
}

int ParseNumber(std::string_view field) {
  const auto [number, error] = ReadNumber(field);
  if (error != std::errc{}) throw ScriptError(fmt::format("\"{}\" is not a number", field));
  return number;
}

EventTextData ParseLine(std::string_view text, std::size_t actorCount) {
  // Checked up front because utf8to32 below throws an exception of its own on bad text, which
  // ParseScript would not catch.
  if (!utf8::is_valid(text)) throw ScriptError("the text is not UTF-8");
  const std::vector<std::string_view> fields = Split(text, ',');
  if (fields.size() < FieldCount) throw ScriptError(fmt::format("only {} of the 7 fields", fields.size()));

  EventTextData line;
  // Exactly "0" marks a message; anything else makes it an action line.
  line.isMessageView = fields[LineKind] == "0";
  line.charaName = fields[Name];
  line.messageSpeed = ParseNumber(fields[Wait]);
  line.transitionCount = ParseNumber(fields[Progress]);
  line.finishKbn = static_cast<FinishKbn>(ParseNumber(fields[Finish]));

  const int character = ParseNumber(fields[Character]);
  // The same field is a face from 0 to 19 in a message, and an actor in an action.
  if (line.isMessageView) {
    if (character < 0 || character >= FaceCount) throw ScriptError(fmt::format("there is no face {}", character));
    line.characterKbn = character;
    line.message = utf8::utf8to32(fields[Content]);
  } else {
    // Scripts count actors from 1, and 0 also means the first.
    line.characterKbn = character > 0 ? character - 1 : character;
    // With two actors, 1 and 2 become indexes 0 and 1, while 3 becomes 2 and is refused. The
    // comparison is made without turning the signed index into an unsigned one.
    if (character < 0 || std::cmp_greater_equal(line.characterKbn, actorCount)) {
      throw ScriptError(fmt::format("the scene has no actor {}", character));
    }
    if (line.messageSpeed < 0) throw ScriptError("a negative wait never ends");
    line.actionKbn = static_cast<EventActionKbn>(ParseNumber(fields[Content]));
  }
  return line;
}

}  // namespace

// Script 123 is found at Data/Event/1/123, and script 7 at Data/Event/0/7.
std::string ScriptPath(int scriptNo) { return fmt::format("Data/Event/{}/{}", scriptNo / ScriptsPerFolder, scriptNo); }

EventScript ParseScript(std::string_view text, std::string_view path, std::size_t actorCount) {
  // Left in place, the mark would stick to the first field, and an opening message would be taken
  // for an action.
  if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
  const std::string lines = WithPlainLineEnds(Trim(text));
  EventScript script;
  for (const std::string_view line : Split(lines, '\n')) {
    try {
      script.push_back(ParseLine(line, actorCount));
    } catch (const ScriptError& error) {
      throw ScriptError(fmt::format("{}:{}: {}", path, script.size() + 1, error.what()));
    }
  }
  return script;
}

EventScript ReadEventFile(Resources& resources, int scriptNo, std::size_t actorCount) {
  const std::string path = ScriptPath(scriptNo);
  const std::optional<std::string> text = resources.LoadText(path);
  if (!text) throw ScriptError(path + ": the script is missing or unreadable");
  return ParseScript(*text, path, actorCount);
}

}  // namespace dolgaran
