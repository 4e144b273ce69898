/*
 * Builds the credits screen, with the game's logo, picture and team on the left and the libraries,
 * fonts and sounds it uses, with their licences, on the right.
 */
#include "content/menu/pieces.h"

namespace hn {

using namespace menu_kit;

void BuildCreditsScreen(const MenuLayout& layout) {
  const Page page = AddPage(layout, "CreditsScreen", "CreditsLabel", "Button_BackToHome");
  layout.menu.context.screens.view._CreditsScreen = page.screen;

  Node left = kit::Group(page.stage, "Game").Size(820, kStage.y).At(kTopLeft);
  AddLogo(left).At(kTop);
  kit::Image(left, "Forklift", ModePicture("loading_1")).Size(560, 500).At(0, -70);
  kit::Text(left, "Credits_Team", theme::kStrong).Size(800, 100).At(kBottom);

  constexpr float kWidth = 880;
  Node plate = kit::Plate(page.stage, "Thanks").Size(kWidth + 100, kStage.y).At(kTopRight);
  Node lines = kit::Column(plate, "Lines", 10).At(0, 60);
  // The heading is a text key, but the names are literal and go through kit::Raw. The column does
  // not measure the names, so the caller gives a height that fits their lines: 170 for four, 90
  // for two, 50 for one. A line added to a section needs a larger height too.
  const auto section = [&](const char* heading, const char* names, float height) {
    kit::Text(lines, heading, theme::kHeading).FontSize(40).Tint(theme::kYellow).Size(kWidth, 80).Align(kBottom);
    kit::Text(lines, kit::Raw(names)).FontSize(28).Size(kWidth, height).Align(kTop);
  };
  section("Credits_Software",
          "SDL, Bullet (zlib) · FreeType (FTL) · ICU (Unicode)\n"
          "GLM, HarfBuzz, stb, {fmt}, spdlog, JSON for Modern C++ (MIT)\n"
          "Ogg Vorbis, CLI11 (BSD) · OpenAL Soft (LGPL)\n"
          "OpenSSL (Apache 2.0)",
          170);
  section("Credits_Type", "Inter, Noto Sans CJK (SIL OFL)\nMaterial Design Icons (SIL OFL, CC BY)", 90);
  section("Credits_Sounds", "MuseScore General SoundFont (MIT)", 50);
  kit::Text(plate, "Credits_Thanks", theme::kCaption).Tint(theme::kMuted).Size(kWidth, 90).At(kBottom, 0, 40);
}

}  // namespace hn
