#pragma once

#include <optional>
#include <span>

#include "enemies/wait_rhythm.h"
#include "frame/constants.h"
#include "stage/enemy_kind.h"
#include "stagedata/stage_tables.h"

namespace dolgaran {

// Who plays, and in which mode: two of the bosses depend on it.
struct Bout {
  GameModeKbn gameModeKbn = GameModeKbn::Story;
  int charaKbn = 0;
};

struct BossRank {
  int offence = 0;
  int defence = 0;
  int experience = 0;
};

// The end of a stage. At a strength above 0 it is the same fighter met again as a mid-boss.
struct Boss : EnemyKind {
  int stageNo = 0;  // Whose waits it uses.
  int life = 0;
  BossRank rank{};
  std::optional<BossRank> midBossRank{};  // Only for those who come back.
  std::span<const DropOdds> midBossDrops{};
  WaitRhythm waits{};
  bool isAllKo = false;  // Its knock-out as the boss takes its whole gang with it.
};

// The boss who fights by a routine of his own: see FinalBossEnemy.
struct FinalBoss : Boss {};

}  // namespace dolgaran
