#include "content/menu/pieces.h"

namespace hn {

using namespace menu_kit;

void BuildTrialsScreen(const MenuLayout& layout) {
  constexpr float kPlateWidth = 620;
  mainMenuManager& menu = layout.menu;
  const Page page = AddPage(layout, "TrialsScreen", "TrialsLabel", "Button_BackToPlayScreen");
  menu.context.screens.view._TrialsScreen = page.screen;
  Node frame = kit::Card(page.stage, "Picture").Fill(0, 0, kPlateWidth + theme::kGap, 0);
  AddCover(frame, ModePicture("trials")).Fill(kFrame, kFrame, kFrame, 2 * kFrame);

  // The trials have no levels of their own: the screen leads to the tests that the training ground holds.
  Node plate = kit::Plate(page.stage, "Details").Size(kPlateWidth, kStage.y).At(kTopRight);
  kit::Icon(plate, "trophy-award", 170, theme::kYellow).At(kTop, 0, -40);
  kit::Text(plate, "Trials_Introduction").Fill(40, 220, 40, 200);
  kit::MainButton(plate, "Button_Challenges", "Training_Challenges", "play")
      .Size(kPlateWidth - 64, 130)
      .At(kBottom, 0, 34)
      .OnClick([&menu] { menu.navigation.Open(PlaceForReturnCode(kReturnChallengeTrainings)); });
}

}  // namespace hn
