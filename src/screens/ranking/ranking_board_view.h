#pragma once

#include "host/object.h"
#include "screens/ranking/ranking_protocol.h"

namespace dolgaran {

// Draws the player's rank on the canvas, and all the board's rows, one under another from listTop, on the list.
void DrawRankingBoard(const RankingProtocol::Board& board, const OptionData& options, Canvas canvas, Canvas list,
                      int listTop);

void DrawRankingError(RankingProtocol::ErrorKbn error, Canvas canvas);

inline constexpr int RankingRowHeight = 72;

}  // namespace dolgaran
