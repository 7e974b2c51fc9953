#pragma once

#include <string>

namespace dolgaran {

// What whoever builds the game decides. An empty link leads nowhere, and an empty ranking URL means no server.
struct Settings {
  std::string creditName;
  std::string creditNotice;
  std::string siteUrl;
  std::string androidStoreUrl;
  std::string iosStoreUrl;
  std::string rankingUrl;
  std::string advertId;
};

}  // namespace dolgaran
