#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "menu/shop/shop_category.h"

namespace hn {

/// One line of assets/catalogue.txt.
struct CatalogueItem {
  ShopCategory category = ShopCategory::Operator;
  int id = 0;
  std::string name;  ///< In English.
  float price = 0;
  bool alwaysOwned = false;
};

/// The items in the order of their lines. Throws `ContentError` unless every item of the game is there exactly once.
std::vector<CatalogueItem> ParseCatalogue(std::string_view text, std::string_view fileName);

const std::vector<CatalogueItem>& Catalogue();

}  // namespace hn
