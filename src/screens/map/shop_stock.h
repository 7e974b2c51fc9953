#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "stage/items/sprite_base_item.h"

namespace dolgaran {

// What a shop is called, and what it sells from its top row down.
struct ShopStock {
  std::string_view title;
  std::vector<std::unique_ptr<SpriteBaseItem>> goods;
};

// Both grow with the chapter.
ShopStock DrugStoreStock(int chapter);
ShopStock JunkShopStock(int chapter);

}  // namespace dolgaran
