/*
 * Builds the settings screen from a table: Pages lists each page with its rows, and
 * BuildSettingsScreen turns each entry into a tab and a hidden column of stepper rows. A stepper's
 * arrows call methods of SettingsMenu, and its value label is stored in that menu's view. Tabs and
 * pages are matched by index, so their two lists in the view must start empty and grow together.
 * The last page has no rows in the table; it gets the deletion of user data, which a popup has to
 * confirm.
 */
#include "content/menu/pieces.h"
#include "menu/widgets/button_effects.h"

namespace hn {
namespace {

using namespace menu_kit;

constexpr float kTabWidth = 440;
// 1840 - 440 - 40 = 1360, which leaves 40 between the tabs and the rows.
constexpr float kPageWidth = kStage.x - kTabWidth - 40;
// Four tabs with three gaps fill the stage's height, and five rows with four gaps do the same on a
// page. A fifth tab or a sixth row would need these divisors changed.
constexpr float kTabHeight = (kStage.y - 3 * theme::kGap) / 4;
constexpr float kRowHeight = (kStage.y - 4 * theme::kGap) / 5;

struct SettingRow {
  /// Names the row, and after "UI_Settings_" its title's key.
  const char* name;
  const char* icon;
  // Refers to the view's own handle, so that AddRow can fill it in even through a const row.
  Handle<Label>& value;
  void (SettingsMenu::*left)();
  void (SettingsMenu::*right)();
};

struct SettingsPage {
  const char* name;
  const char* icon;
  std::vector<SettingRow> rows;
};

std::vector<SettingsPage> Pages(SettingsMenu::View& view) {
  using S = SettingsMenu;
  // Where both arrows have the same method, a press on either does the same. The order here is
  // also that of the tabs, and "Data" must stay last, since BuildSettingsScreen puts the deletion
  // row on the last page.
  return {
      {"General",
       "tune",
       {{"SoundEffects", "volume-high", view._currentSoundEffectsLabel, &S::SoundEffectsDown, &S::SoundEffectsUp},
        {"Music", "music-note", view._currentMusicLabel, &S::MusicDown, &S::MusicUp},
        {"Language", "earth", view._currentLanguageLabel, &S::ChangeLanguageLeft, &S::ChangeLanguageRight},
        {"Quality", "monitor", view._currentQualityLabel, &S::ToggleQualityLeft, &S::ToggleQualityRight},
        {"FrameRate", "speedometer", view._currentFPSLabel, &S::ToggleFPSLeft, &S::ToggleFPSRight}}},
      {"Controls",
       "gamepad-variant",
       {{"Controls", "steering", view._currentControlsLabel, &S::ToggleControlsLeft, &S::ToggleControlsRight},
        {"WheelRange", "rotate-right", view._currentSensitivityLabel, &S::XSteeringSensitivityLeft,
         &S::XSteeringSensitivityRight},
        {"WheelFreeRotate", "backup-restore", view._wheelFreeRotateLabel, &S::ToggleWheelFreeRotate,
         &S::ToggleWheelFreeRotate},
        {"InvertForks", "swap-vertical", view._currentInvertYAxisLabel, &S::ToggleInvertYAxis, &S::ToggleInvertYAxis},
        {"LeftHandMode", "swap-horizontal", view._leftHandModeLabel, &S::ToggleLeftHandMode, &S::ToggleLeftHandMode}}},
      {"Gameplay",
       "forklift",
       {{"Difficulty", "fire", view._currentDifficultyLabel, &S::ToggleDifficultyLeft, &S::ToggleDifficultyRight},
        {"DefaultCamera", "video", view._currentDefaultCameraLabel, &S::ChangeDefaultCameraLeft,
         &S::ChangeDefaultCameraRight},
        {"SteeringTrajectory", "road-variant", view._currentSteeringTrajectoryLabel, &S::ToggleSteeringTrajectory,
         &S::ToggleSteeringTrajectory},
        {"SkipParking", "parking", view._currentSkipParkingLabel, &S::ToggleSkipParking, &S::ToggleSkipParking},
        {"HydraulicsSpeed", "gauge", view._currentHydraulicsSpeedLabel, &S::HydraulicsSpeedLeft,
         &S::HydraulicsSpeedRight}}},
      {"Data", "cloud", {}},
  };
}

void AddTab(Node column, SettingsMenu& settings, const SettingsPage& page) {
  // Counted before the tab is added: the first tab gets 0 and the fourth gets 3, the same as its
  // page's place in _settingsPages.
  const int index = column->ChildCount();
  Node tab = kit::CardButton(column, std::string("Tab_") + page.name, {kTabWidth, kTabHeight}, theme::kPanel);
  kit::Icon(tab, page.icon, 72, theme::kMuted).At(kLeft, 28, 4);
  mainMenuButton& widget = MakeSelectable(tab);
  widget._nameLabel = kit::Text(tab, std::string("UI_Settings_Page_") + page.name, theme::kHeading)
                          .FontSize(40)
                          .Fill(122, 12, 16, 20)
                          .Align(kLeft);
  widget._selectedLabelColor = theme::kYellow;
  tab.OnClick([&settings, index] { settings.ShowPage(index); });
  settings.view.pageTabs.push_back(widget);
}

void AddRow(Node column, SettingsMenu& settings, const SettingRow& row) {
  const kit::StepperParts parts = kit::StepperRow(column, row.name, std::string("UI_Settings_") + row.name, row.icon);
  parts.root.Size(kPageWidth, kRowHeight);
  // The method pointers are copied into the handlers, because `row` belongs to a table that is
  // gone once the screen is built. The menu is captured by reference and has to outlive the
  // buttons.
  parts.previous.OnClick([&settings, left = row.left] { (settings.*left)(); });
  parts.next.OnClick([&settings, right = row.right] { (settings.*right)(); });
  row.value = parts.value;
}

void AddPageArrows(Node header, SettingsMenu& settings) {
  Node arrows = kit::Row(header, "PageArrows", 16).At(kTopRight, -theme::kMargin, -30);
  // The shoulder buttons are bound to these arrows, so they can stay out of the focus order.
  kit::PadHint(
      kit::IconButton(arrows, "Button_PreviousPage", "chevron-left").Bind("BumperLeft").NoFocus().OnClick([&settings] {
        settings.SettingsPreviousPage();
      }),
      "LB");
  kit::PadHint(
      kit::IconButton(arrows, "Button_NextPage", "chevron-right").Bind("BumperRight").NoFocus().OnClick([&settings] {
        settings.SettingsNextPage();
      }),
      "RB");
}

void AddDeletion(const MenuLayout& layout, Node column) {
  SettingsMenu& settings = layout.menu.settings;
  Node row = kit::Card(column, "DeleteData").Size(kPageWidth, kRowHeight);
  // The right inset of 560 keeps the hint clear of the button, which takes 528 + 16 = 544.
  kit::Text(row, "UI_Settings_DeleteData_Hint", theme::kStrong).Fill(36, 8, 560, 16).Align(kLeft);
  // Asks the question and deletes nothing itself; RemoveUserData is called from the popup's
  // confirm button.
  kit::ColorButton(row, "Button_DeleteData", "UI_Settings_DeleteData", "delete", theme::kRed)
      .Size(528, theme::kTouch)
      .At(kBottomRight, -16, 26)
      .OnClick([&settings] { settings.AskToRemoveUserData(); });

  const kit::PopupParts question =
      kit::Popup(layout.popups, "DeleteQuestion", "UI_Settings_DeleteData", {1100, 520}, theme::kRed);
  settings.view.deleteQuestion = question.root;
  kit::Text(question.body, "UI_Settings_DeleteData_Question").Fill();
  Node keep = kit::SecondaryButton(question.buttons, "Button_KeepData", "CancelLabel", "close")
                  .Bind("Cancel")
                  .FocusFirst()
                  .OnClick([&settings] { settings.KeepUserData(); });
  // Wherever the focus was left the last time, a hasty second press must delete nothing.
  keep->Add<SetThisAsFirstSelectedObject>();
  kit::ColorButton(question.buttons, "Button_ConfirmDelete", "DeleteLabel", "delete", theme::kRed).OnClick([&settings] {
    settings.RemoveUserData();
  });
}

}  // namespace

Node BuildSettingsScreen(const MenuLayout& layout) {
  SettingsMenu& settings = layout.menu.settings;
  const Page screen = AddPage(layout, "SettingsScreen", "SettingsLabel", "Button_BackToHome");
  layout.menu.context.screens.view._SettingsScreen = screen.screen;
  settings.view._localizationLanguages = kLanguages;
  AddPageArrows(screen.header, settings);

  Node tabs = kit::Column(screen.stage, "Tabs").At(kTopLeft);
  // The temporary table lives until the loop ends, which keeps the references to its pages and
  // rows valid.
  for (const SettingsPage& page : Pages(settings.view)) {
    AddTab(tabs, settings, page);
    Node rows = kit::Column(screen.stage, std::string("Page_") + page.name).At(kTopRight).FadeIn().Hidden();
    settings.view._settingsPages.push_back(rows);
    for (const SettingRow& row : page.rows) AddRow(rows, settings, row);
  }
  Node dataPage = *settings.view._settingsPages.back();
  AddDeletion(layout, dataPage);
  return dataPage;
}

}  // namespace hn
