#pragma once

#include "frame/screen_base.h"

// What several menus show alike.
namespace dolgaran {

inline constexpr ButtonLayout TitleReturnButton{.label = "タイトルへ戻る", .position = ScreenBase::ReturnPosition};

// The part of a hero's small face that fits in a line of scores.
inline constexpr Rect ScoreFaceRect{0, 12, 48, 44};

// Lies behind the menus that have no picture of their own.
void DrawMenuBackdrop(const GameProperty& gameProperty, Canvas canvas);
// The title picture, faint enough to write over.
void DrawTitleBackdrop(const GameProperty& gameProperty, Canvas canvas);

}  // namespace dolgaran
