/*
 * Builds the poster collection: a sideways list with one place for each poster, where a "?" well
 * and a framed picture share the spot. Each poster starts as missing, with its picture hidden.
 */
#include <fmt/format.h>

#include "content/menu/pieces.h"
#include "player/items.h"

namespace hn {

using namespace menu_kit;

void BuildPostersScreen(const MenuLayout& layout) {
  constexpr Vec2 kPosterSize{268, 366};
  PostersMenu::View& view = layout.menu.posters.view;
  const Page page = AddPage(layout, "PostersScreen", "PostersLabel", "Button_BackToHome");
  layout.menu.context.screens.view._PostersScreen = page.screen;
  Node owned = kit::Glass(page.header, "Owned").Size(420, 76).At(kTopRight, -theme::kMargin, -46);
  view._postersOwned_1 = kit::Text(owned, "", theme::kStrong).Fill(24, 6, 24, 6);
  kit::Text(page.stage, "Posters_Hint", theme::kCaption).Tint(theme::kMuted).Size(kStage.x, 44).At(kBottom, 0, -8);

  const kit::ListParts list = kit::HorizontalList(page.stage, "Posters");
  list.view.Fill(-28, -16, -28, 56);
  // Half the posters in a row gives two rows, which take 2 x 366 = 732 of the list's 870 + 16 - 56
  // = 830. An odd count would spill into a third row.
  list.items.Get<Grid>().columns = kPosters.count / 2;
  view._postersScrollBar = list.bar;
  for (int poster = 0; poster < kPosters.count; ++poster) {
    Node place = kit::Group(list.items, std::to_string(poster)).Size(kPosterSize.x, kPosterSize.y);
    Node locked = kit::Well(place, "Missing");
    kit::Text(locked, kit::Raw("?"), theme::kHuge).Tint(theme::kCard).Fill();
    Node found = kit::Card(place, "Found").Hidden();
    kit::Image(found, "Picture", Picture::File(fmt::format("art/posters/{}.png", poster))).Fill(12, 12, 12, 20);
    // The index here is also the number in the poster's file name.
    view._posters.push_back({locked, found});
  }
}

}  // namespace hn
