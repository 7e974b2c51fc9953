#pragma once

#include <array>
#include <string_view>

namespace dolgaran {

// The three fighting styles: balanced, quick and strong. The numbers are stored in save files.
enum class StyleKbn { Shin, Gi, Tai };

inline constexpr std::array<std::string_view, 3> StyleNameList{"心", "技", "体"};

}  // namespace dolgaran
