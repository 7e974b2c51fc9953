#pragma once

// The whole kit of props, for the files that paint places.
#include "painter/common/text.h"
#include "painter/scenery/kit/finery.h"
#include "painter/scenery/kit/foliage.h"
#include "painter/scenery/kit/furniture.h"
#include "painter/scenery/kit/ground.h"
#include "painter/scenery/kit/light.h"
#include "painter/scenery/kit/openings.h"
#include "painter/scenery/kit/shading.h"
#include "painter/scenery/kit/signs.h"
#include "painter/scenery/kit/sky.h"
#include "painter/scenery/kit/street.h"
#include "painter/scenery/kit/walls.h"
