/*
 * Finds an area by number, searching the nine stages' lists in turn.
 */
#include "stagedata/area.h"

namespace dolgaran {

const Area& GetArea(int stageKbn) {
  for (const AreaList areas : {Stage1Areas(), Stage2Areas(), Stage3Areas(), Stage4Areas(), Stage5Areas(), Stage6Areas(),
                               Stage7Areas(), Stage8Areas(), Stage9Areas()}) {
    for (const Area* area : areas) {
      if (area->stageKbn == stageKbn) return *area;
    }
  }
  // Stage 1's list must not be empty, since front() needs an element.
  return *Stage1Areas().front();
}

}  // namespace dolgaran
