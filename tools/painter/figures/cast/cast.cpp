/*
 * Gathers the sheets of eight troupes into one vector, in the order listed, moving each out of its
 * troupe's temporary result.
 */
#include "painter/figures/cast/cast.h"

namespace dolgaran::painter::figures {

std::vector<Sheet> Cast() {
  std::vector<Sheet> cast;
  for (const auto troupe : {HeroSheets, DelinquentSheets, BikerSheets, GangsterSheets, SecuritySheets, RobotSheets,
                            DojoSheets, TownsfolkSheets}) {
    for (Sheet& sheet : troupe()) cast.push_back(std::move(sheet));
  }
  return cast;
}

}  // namespace dolgaran::painter::figures
