#pragma once

namespace dolgaran {

// The three fighting styles: balanced, quick and strong. The numbers are stored in save files.
enum class StyleKbn { Shin, Gi, Tai };

}  // namespace dolgaran
