#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "frame/saves/option_data.h"
#include "host/device.h"
#include "host/http.h"
#include "host/random.h"

// What the game and the ranking server say to each other: one form with all the player's scores, answered by one
// board or an error code.
namespace dolgaran::RankingProtocol {

inline constexpr std::size_t RankingCount = 30;

struct Row {
  std::string id;
  std::string name;
  std::string score;  // As received; empty in a row that nobody holds.
  int rank = 0;       // Equal scores share one.
};

struct Board {
  int netCount = 0;  // The player's own rank.
  std::array<Row, RankingCount> netData;
};

enum class ErrorKbn { Other, Connect, Regist, Update };

using Result = std::variant<Board, ErrorKbn>;

// A new ranking id: the local time to the millisecond, and three random digits.
std::string GetId(const LocalTime& now, RandomSource& random);

// The id is the stored one, or a new one for a player who has none.
std::string BuildForm(const OptionData& options, std::string_view id, std::string_view platform,
                      std::size_t boardIndex);

Result ReadReply(const HttpReply& reply);

// Brings the player's ranking identity up to date with the result; true if the options are to be written.
bool ApplyResult(const Result& result, std::string_view sentId, OptionData& options);

}  // namespace dolgaran::RankingProtocol
