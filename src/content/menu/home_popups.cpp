/*
 * Builds two pop-ups of the home screen, the help on cash, letters and experience and the question
 * before quitting. Their buttons call back into HomeMenu, which finds the quit question in its own
 * view and the help among the menu's screens.
 */
#include "content/menu/pieces.h"

namespace hn {
namespace {

using namespace menu_kit;

void BuildMoneyHelp(const MenuLayout& layout) {
  HomeMenu& home = layout.menu.home;
  const kit::PopupParts popup = kit::Popup(layout.popups, "MoneyHelp", "Help_MoneyTitle", {1240, 780});
  layout.menu.context.screens.view._moneyHelpPopup = popup.root;
  Node rows = kit::Column(popup.body, "Rows", 14);
  // One key serves as both the row's name and its text. The icon ends at 24 + 110 = 134, and the
  // text starts at 160.
  const auto explain = [&](Picture picture, const char* key) {
    Node row = kit::Well(rows, key).Size(1144, 150);
    kit::Image(row, "Icon", std::move(picture)).Size(110).At(kLeft, 24, 0);
    kit::Text(row, key).FontSize(34).Fill(160, 10, 24, 10).Align(kLeft);
  };
  explain(kit::art::Cash(), "Help_Cash");
  explain(kit::art::Letters(), "Help_Letters");
  explain(kit::art::Experience(), "Help_Experience");
  // Calls the same toggle as the help button beside the currency, so it closes the pop-up only
  // because the pop-up is open when it is pressed.
  kit::MainButton(popup.buttons, "Button_CloseHelp", "OkLabel", "check").Bind("Cancel").OnClick([&home] {
    home.ToggleMoneyHelpPopup();
  });
}

void BuildQuitQuestion(const MenuLayout& layout) {
  HomeMenu& home = layout.menu.home;
  const kit::PopupParts popup = kit::Popup(layout.popups, "QuitQuestion", "Menu_QuitTitle", {1060, 460});
  home.view.AreYouSureQuestionScreen = popup.root;
  kit::Text(popup.body, "Menu_QuitQuestion", theme::kStrong).Fill();
  // Cancel is bound to staying, so the back action cannot quit the game.
  kit::MainButton(popup.buttons, "Button_Stay", "NoLabel", "forklift").Bind("Cancel").OnClick([&home] {
    home.HideAreYouSureQuestion();
  });
  kit::SecondaryButton(popup.buttons, "Button_ConfirmQuit", "YesLabel", "power").OnClick([&home] {
    home.AreYouSureQuestionYes();
  });
}

}  // namespace

void BuildHomePopups(const MenuLayout& layout) {
  BuildMoneyHelp(layout);
  BuildQuitQuestion(layout);
}

}  // namespace hn
