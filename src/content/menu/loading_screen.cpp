/*
 * Builds the game's logo and the loading screen, and stores the screen's changing parts in the
 * startup view. The screen itself goes into the view of `context.screens`.
 */
#include <fmt/format.h>

#include "content/menu/pieces.h"

namespace hn {

using namespace menu_kit;

Node AddLogo(Node parent) {
  Node logo = kit::Group(parent, "Logo").Size(760, 240);
  kit::Text(logo, kit::Raw("HOLLINAR"), {.size = 132, .weight = FontWeight::kBlack, .outline = 6, .shadow = 9})
      .Tint(theme::kYellow)
      .Size(760, 165)
      .At(kTop);
  // Starts 160 below the top, 5 above the end of the 165 high title box, and ends at 180, clear of
  // the tagline, which begins at 240 - 54 = 186.
  kit::HazardBand(logo, 20).FillX(36, 36).At(kTop, 0, -160);
  kit::Text(logo, "Menu_Tagline", theme::kOverScene).FontSize(38).Size(700, 54).At(kBottom);
  return logo;
}

void BuildLoadingScreen(const MenuLayout& layout) {
  constexpr int kPictures = 3;
  MenuStartup::View& view = layout.menu.startup.view;
  Node screen = kit::Screen(layout.pages, "LoadingScreen");
  layout.menu.context.screens.view._LoadingScreen = screen;
  AddLogo(screen).At(0, 320);
  // The pictures are numbered from 1, so the first is "art/menu/loading_1.png". They lie in one
  // place and all start hidden, so one has to be shown from `_boxesContainer`.
  for (int picture = 1; picture <= kPictures; ++picture) {
    view._boxesContainer.push_back(kit::Image(screen, "Forklift", ModePicture(fmt::format("loading_{}", picture)))
                                       .Size(560, 500)
                                       .At(20, -90)
                                       .Hidden());
  }
  kit::Text(screen, "LoadingLabel", theme::kHeading).At(0, -380);
  view.SyncingLabelOnLoadingScreen =
      kit::Text(screen, "", theme::kCaption).Tint(theme::kMuted).Size(1200, 44).At(0, -440).Hidden();
  kit::HazardBand(screen, 28).At(kBottom);
}

}  // namespace hn
