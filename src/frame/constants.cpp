/*
 * Works out the sine of an angle in degrees, after bringing it into the range 0 to 359.
 */
#include "frame/constants.h"

#include <cmath>
#include <numbers>

namespace dolgaran::Constants {

float MathSin(int degrees) {
  constexpr double RadiansPerDegree = std::numbers::pi / (RoundAngle / 2);
  // In C++ -90 % 360 stays -90, so a full turn is added, giving 270.
  return static_cast<float>(std::sin(RadiansPerDegree * ((degrees % RoundAngle + RoundAngle) % RoundAngle)));
}

}  // namespace dolgaran::Constants
