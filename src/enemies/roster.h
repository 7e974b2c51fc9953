#pragma once

// Every enemy of the game, for those who want them all.
#include "enemies/bosses.h"
#include "enemies/family01.h"
#include "enemies/family02.h"
#include "enemies/family03.h"
#include "enemies/family04.h"
#include "enemies/family05.h"
