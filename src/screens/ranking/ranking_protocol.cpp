/*
 * Translates between the game's option data and the ranking server's text format. BuildForm writes
 * the request and chooses its kind from what the options say about earlier registration. ReadReply
 * turns the answer into either a Board or an ErrorKbn, and ApplyResult records that outcome in the
 * options, which decides the kind of the next request. Nothing is sent or stored here; the caller
 * carries the id from GetId through BuildForm to ApplyResult.
 */
#include "screens/ranking/ranking_protocol.h"

#include <fmt/core.h>

#include <optional>
#include <utility>
#include <vector>

#include "frame/text_fields.h"

namespace dolgaran::RankingProtocol {
namespace {

// Sent as a number, so the order is part of the protocol: Select is 0, Insert 1, Update 2.
enum class RegistKbn { Select, Insert, Update };

// Indexed by board, like highscore and playCount.
constexpr std::array<std::string_view, OptionData::BoardCount> RankingFieldNameList{"shin1", "gi1", "tai1",
                                                                                    "shin2", "gi2", "tai2"};
// The server knows its clients by this name, whatever they run on.
constexpr std::string_view Carrier = "Android";

constexpr std::array<std::pair<std::string_view, ErrorKbn>, 5> ErrorCodeList{{
    {"ERROR01", ErrorKbn::Other},
    {"ERROR02", ErrorKbn::Connect},
    {"ERROR03", ErrorKbn::Other},
    {"ERROR04", ErrorKbn::Regist},
    {"ERROR05", ErrorKbn::Update},
}};

std::string PercentEncode(std::string_view value) {
  constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string encoded;
  for (const char byte : value) {
    if (Unreserved.find(byte) != std::string_view::npos) {
      encoded += byte;
    } else {
      // Works byte by byte, so "あ" in UTF-8 becomes %E3%81%82 and a space %20. The cast keeps a
      // byte above 7F from being formatted as a negative number.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
  }
  return encoded;
}

RegistKbn GetRegistKbn(const OptionData& options) {
  // The id is tested first: without one there is no entry to select or update, whatever
  // registNetRankingKbn says.
  if (options.id == OptionData::InitId) return RegistKbn::Insert;
  return options.registNetRankingKbn == RegistNetRankingKbn::Registered ? RegistKbn::Select : RegistKbn::Update;
}

std::string GetRegistPlayCountData(const OptionData& options) {
  std::string data;
  for (std::size_t board = 0; board < OptionData::BoardCount; ++board) {
    // Gives text such as "shin1:3,gi1:0". Its colons and commas are percent-encoded later by
    // addField.
    data += fmt::format("{}{}:{}", board == 0 ? "" : ",", RankingFieldNameList[board], options.playCount[board]);
  }
  return data;
}

std::optional<Row> ReadRow(std::string_view line) {
  constexpr std::size_t ColumnCount = 3;
  std::vector<std::string_view> cells = Split(line, ',');
  if (cells.size() > ColumnCount) return std::nullopt;
  // A short line is filled up with empty cells, while one with more than three has been refused
  // above.
  cells.resize(ColumnCount);
  return Row{std::string(cells[0]), std::string(cells[1]), std::string(cells[2])};
}

std::optional<Board> ReadBoard(std::string_view text) {
  std::vector<std::string_view> lines = Split(text, '\r');
  // Makes the count exact: missing lines become empty rows, extra ones are dropped, and the reads
  // by index below stay in range.
  lines.resize(1 + RankingCount);
  const NumberField ownRank = ReadNumber(lines.front());
  if (ownRank.error != std::errc{}) return std::nullopt;

  Board board{.netCount = ownRank.value};
  int scoreAbove = 0;
  for (std::size_t index = 0; index < RankingCount; ++index) {
    std::optional<Row> row = ReadRow(lines[1 + index]);
    if (!row) return std::nullopt;
    const NumberField score = ReadNumber(row->score);
    // Overflow alone is refused, so the empty score of a filled-up row does not spoil the board.
    if (score.error == std::errc::result_out_of_range) return std::nullopt;

    // Equal scores share a rank and the next one skips ahead: 900, 800, 800, 700 rank 1, 2, 2, 4.
    // Testing index first keeps an opening score of 0, equal to the starting scoreAbove, from
    // reading a row before the first.
    const bool isTie = index > 0 && score.value == scoreAbove;
    row->rank = isTie ? board.netData[index - 1].rank : static_cast<int>(index) + 1;
    scoreAbove = score.value;
    board.netData[index] = std::move(*row);
  }
  return board;
}

}  // namespace

std::string GetId(const LocalTime& now, RandomSource& random) {
  // Zero padding keeps each part at a fixed width, so month 3 gives 03 and millisecond 7 gives
  // 007. With a four-digit year the id has 20 digits, the last three random.
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:03}{}", now.year, now.month, now.day, now.hour, now.minute,
                     now.second, now.millisecond, random.Random(111, 999));
}

std::string BuildForm(const OptionData& options, std::string_view id, std::string_view platform,
                      std::size_t boardIndex) {
  std::string form;
  const auto addField = [&form](std::string_view name, const auto& value) {
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", name, PercentEncode(fmt::format("{}", value)));
  };
  addField("id", id);
  addField("name", options.name);
  for (std::size_t board = 0; board < OptionData::BoardCount; ++board) {
    addField(RankingFieldNameList[board], options.highscore[board]);
  }
  addField("playcount", GetRegistPlayCountData(options));
  addField("platform", platform);
  addField("carrier", Carrier);
  addField("modekbn", boardIndex);
  addField("registkbn", static_cast<int>(GetRegistKbn(options)));
  return form;
}

Result ReadReply(const HttpReply& reply) {
  // The order matters: a failed or blank reply is sorted out before the body is read, and the
  // codes are compared before ReadBoard, which would turn them all into Other. A code must be the
  // whole body to match.
  if (reply.outcome == HttpOutcome::TooLarge) return ErrorKbn::Other;
  if (reply.outcome != HttpOutcome::Ok || Trim(reply.body).empty()) return ErrorKbn::Connect;
  for (const auto& [code, error] : ErrorCodeList) {
    if (reply.body == code) return error;
  }
  if (std::optional<Board> board = ReadBoard(reply.body)) return std::move(*board);
  return ErrorKbn::Other;
}

// Returns true when the options were changed. Connect and Other leave them as they were, so the
// same registration can be tried again.
bool ApplyResult(const Result& result, std::string_view sentId, OptionData& options) {
  const ErrorKbn* error = std::get_if<ErrorKbn>(&result);
  if (!error) {
    options.id = sentId;
    options.registNetRankingKbn = RegistNetRankingKbn::Registered;
    return true;
  }
  if (*error != ErrorKbn::Regist && *error != ErrorKbn::Update) return false;

  // The server does not know this player, so the next visit registers anew.
  options.id = OptionData::InitId;
  // An Update error also clears the name, in line with the message that asks for a different one;
  // after a Regist error the name is kept.
  if (*error == ErrorKbn::Update) options.name.clear();
  return true;
}

}  // namespace dolgaran::RankingProtocol
