/*
 * Reads the shop's items from a text file and refuses a file that is not complete. ParseItem
 * checks one line by itself, while ParseCatalogue looks for repeats and gaps across lines.
 * Catalogue keeps the parsed list for the whole program.
 */
#include "content/shop/catalogue.h"

#include <algorithm>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/content_error.h"
#include "engine/core/text.h"

namespace hn {
namespace {

/// By category.
constexpr std::array<std::string_view, kShopCategoryCount> kKinds{"operator", "forklift", "paint", "decal"};

/// "KIND ID PRICE NAME", where the price may be "owned".
CatalogueItem ParseItem(std::string_view line, std::string_view file, int number) {
  const std::vector<std::string_view> words = Words(line);
  if (words.size() < 4) throw ContentError(file, number, "expected a kind, an id, a price and a name");
  const auto kind = std::ranges::find(kKinds, words[0]);
  if (kind == kKinds.end()) throw ContentError(file, number, fmt::format("no item is a '{}'", words[0]));

  // The name runs from the fourth word to the end of the line, so it may contain spaces. This
  // needs the words to be views into `line` itself.
  CatalogueItem item{.category = static_cast<ShopCategory>(kind - kKinds.begin()),
                     .id = ParseInt(words[1]).value_or(-1),
                     .name = std::string(words[3].begin(), line.end()),
                     .alwaysOwned = words[2] == "owned"};
  // A price that cannot be read becomes 0, which the check for a price above 0 then reports.
  if (!item.alwaysOwned) item.price = ParseFloat(words[2]).value_or(0);
  if (!ItemsOf(KindOf(item.category)).HasLocal(item.id)) {
    throw ContentError(file, number, fmt::format("there is no {} {}", words[0], words[1]));
  }
  if (!item.alwaysOwned && item.price <= 0) throw ContentError(file, number, "expected a price above 0, or 'owned'");
  return item;
}

}  // namespace

std::vector<CatalogueItem> ParseCatalogue(std::string_view text, std::string_view fileName) {
  std::vector<CatalogueItem> items;
  std::set<std::pair<ShopCategory, int>> listed;
  for (int number = 0; std::string_view line : Split(text, '\n')) {
    // Counted before empty lines are skipped, so that errors give the line's real place in the
    // file.
    ++number;
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const CatalogueItem& item = items.emplace_back(ParseItem(line, fileName, number));
    if (!listed.emplace(item.category, item.id).second) throw ContentError(fileName, number, "listed twice");
  }
  // Unknown and repeated items have been refused by now, so finding no gap here proves that each
  // item is listed exactly once.
  for (int kind = 0; kind < kShopCategoryCount; ++kind) {
    const auto category = static_cast<ShopCategory>(kind);
    for (int id = 0; id < ItemsOf(KindOf(category)).count; ++id) {
      if (!listed.contains({category, id}))
        throw ContentError(fileName, fmt::format("{} {} is missing", kKinds[kind], id));
    }
  }
  return items;
}

const std::vector<CatalogueItem>& Catalogue() {
  constexpr std::string_view kFile = "catalogue.txt";
  // Parsed on the first call only. If that throws, nothing is stored and the next call tries
  // again.
  static const std::vector<CatalogueItem> items = ParseCatalogue(assets::Read(kFile), kFile);
  return items;
}

}  // namespace hn
