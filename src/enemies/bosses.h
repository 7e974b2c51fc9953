/*
 * Declares the boss builders; two depend on the Bout, and one returns a FinalBoss.
 */
#pragma once

#include "enemies/boss.h"

namespace dolgaran {

Boss Enemy1001();
Boss Enemy1002();
Boss Enemy1003();
Boss Enemy1004();
Boss Enemy1005(Bout bout);
Boss Enemy1006();
Boss Enemy1007();
Boss Enemy1008();
Boss Enemy1009(Bout bout);
FinalBoss Enemy1010();

}  // namespace dolgaran
