/*
 * Builds the pause screen: one modal holding the menu with the briefing, the settings, the gamepad
 * controls and two questions before leaving. Each builder returns the root of its panel, and
 * `AddPauseScreen` stores it in the view of `ui.pause`. The buttons do not switch panels
 * themselves; they call `PauseScreen`, which does, while settings go to `ui.settings` and leaving
 * goes to `ui.exit`. In each panel "Cancel" is bound to the button that leads back.
 */
#include "content/hud/screens.h"

namespace hn::hud {
namespace {

using namespace kit;

Node AddPausePanel(Node screen, UIManager& ui) {
  Node panel = Group(screen, "PausePanel");
  PopupParts info = TitledWindow(panel, "Briefing", "", {1060, 720}, theme::kSlate);
  // Window and buttons are centred together: the window spans -800 to 260 and the 480 wide buttons
  // 320 to 800, with 60 between them.
  info.window.At(-270, -20);
  // The window was made with an empty title, which is handed over for the briefing to fill.
  ui.pause.view.briefing = AddBriefing(info.body.Fill(48, 84, 48, 48), info.title, ChallengeScreen::Pause);

  Node buttons = Column(panel, "_pauseButtonsGrid", 18).At(560, -10);
  buttons.Prepare<AlphaTween>("TweenPause_IN", 0.0f, 1.0f, 0.25f);
  Text(buttons, "Hud_Paused", theme::kTitle).Size(480, 90);
  // Sizes a menu button and ties it to a method of `ui.pause`. It returns the button, so that a
  // caller can keep it.
  const auto add = [&](Node button, void (PauseScreen::*action)()) {
    return button.Size(480, 112).OnClick(Call(ui.pause, action));
  };
  add(MainButton(buttons, "Button_Resume", "Hud_Resume", "play").Bind("Cancel"), &PauseScreen::TogglePauseWidget);
  add(SecondaryButton(buttons, "Button_Settings", "SettingsLabel", "settings"), &PauseScreen::SettingsToggle);
  // The view keeps this button so that it can be changed apart from the others in the menu.
  ui.pause.view._pauseButtonControls =
      add(SecondaryButton(buttons, "Button_Controls", "Hud_Pad_All", "gamepad-variant"), &PauseScreen::ControlsToggle);
  // This and the next button only open a question; the real leaving is wired in `AddPauseScreen`.
  add(SecondaryButton(buttons, "Button_Restart", "RestartLabel", "reload"), &PauseScreen::AreYouSureRestart);
  add(SecondaryButton(buttons, "Button_MainMenu", "MainMenuLabel", "home"), &PauseScreen::AreYouSureMainMenu);
  // Does not go through `add`, because `QuitApplication` is static and takes no object, and no
  // question is asked first.
  SecondaryButton(buttons, "Button_Quit", "QuitLabel", "power").Size(480, 112).OnClick(&LevelExit::QuitApplication);
  return panel;
}

/// Three buttons that set the graphics for the rest of the level, the one in use framed.
void AddQualityRow(Node parent, UIManager& ui) {
  using Settings = LevelSettings;
  Node card = Card(parent, "Graphics").Size(872, 126);
  Icon(card, "monitor", 60, theme::kYellow).At(kLeft, 32, 4);
  Text(card, "UI_Settings_Quality", theme::kStrong).FontSize(30).Align(kLeft).Fill(116, 8, 560, 16);
  Node choices = Row(card, "Choices", 12).At(kRight, -12, 0);
  const struct {
    const char* name;
    const char* words;
    void (Settings::*choose)();
  } levels[] = {{"Quality_Low", "UI_Settings_Quality_Low", &Settings::ToggleGraphicsLow},
                {"Quality_Medium", "UI_Settings_Quality_Medium", &Settings::ToggleGraphicsMedium},
                {"Quality_High", "UI_Settings_Quality_High", &Settings::ToggleGraphicsHigh}};
  // The index ties a button to its mark: 0 is low, 1 medium, 2 high. A new order in the table
  // changes which mark belongs to which level.
  for (size_t level = 0; level < std::size(levels); ++level) {
    Node button = SecondaryButton(choices, levels[level].name, levels[level].words).Size(176, theme::kTouch);
    button["Text"].FontSize(30);
    button.OnClick(Call(ui.settings, levels[level].choose));
    // Each mark starts hidden; which one shows is up to the settings.
    ui.settings.view.qualityMarks[level] = Highlight(button, "InUse").Hidden();
  }
}

Node AddSettingsPanel(Node screen, UIManager& ui) {
  using Settings = LevelSettings;
  const PopupParts window = TitledWindow(screen, "SettingsPanel", "SettingsLabel", {1840, 910});
  // Two columns of 872 and the gap of 14 take 1758 of the window's 1840.
  Node rows = Tiles(window.body, "Rows", 2, 14);
  // Wires both arrows of a row and returns the label of its value, which the caller must store in
  // the view for the setting to be shown.
  const auto row = [&](const char* name, const char* title, const char* icon, auto previous, auto next) {
    const StepperParts parts = StepperRow(rows, name, title, icon);
    parts.root.Size(872, 112);
    parts.title.FontSize(30);
    parts.previous.OnClick(Call(ui.settings, previous));
    parts.next.OnClick(Call(ui.settings, next));
    return parts.value;
  };
  // A setting with two states needs one method: either arrow flips it, so both get the same.
  const auto toggle = [&](const char* name, const char* title, const char* icon, auto flip) {
    return row(name, title, icon, flip, flip);
  };

  // The tiles are laid out in the order of these calls, two to a line, so moving a call moves its
  // setting on the screen.
  Settings::View& view = ui.settings.view;
  view._currentSoundEffectsLabel =
      row("Sound", "UI_Settings_SoundEffects", "volume-high", &Settings::SoundDown, &Settings::SoundUp);
  view._currentMusicLabel = row("Music", "UI_Settings_Music", "music-note", &Settings::MusicDown, &Settings::MusicUp);
  view._currentControlsLabel =
      row("Steering", "UI_Settings_Controls", "steering", &Settings::SteeringLeft, &Settings::SteeringRight);
  view._currentSensitivityLabel = row("WheelRange", "UI_Settings_WheelRange", "rotate-right",
                                      &Settings::SteeringSensitivityLeft, &Settings::SteeringSensitivityRight);
  view._leftHandModeLabel =
      toggle("LeftHand", "UI_Settings_LeftHandMode", "swap-horizontal", &Settings::ToggleLeftHandMode);
  view._wheelFreeRotateLabel =
      toggle("WheelReturn", "UI_Settings_WheelFreeRotate", "backup-restore", &Settings::ToggleWheelFreeRotate);
  view._currentSteeringTrajectoryLabel =
      toggle("Trajectory", "UI_Settings_SteeringTrajectory", "road-variant", &Settings::ToggleSteeringTrajectory);
  view._currentInvertYAxisLabel =
      toggle("InvertForks", "UI_Settings_InvertForks", "swap-vertical", &Settings::ToggleInvertYAxis);
  // Comes ninth, after eight steppers, so it shares the last line with the music button, which has
  // the same height of 126.
  AddQualityRow(rows, ui);
  Node music = SecondaryButton(rows, "Music_Toggle", "Hud_MusicOnOff", "music-note").Size(872, 126);
  music.OnClick(Call(ui.settings, &Settings::MusicToggle));
  // The view keeps the icon alone, so it can show whether music is on without touching the button.
  view.musicToggleIcon = music["Icon"];

  Node back = SecondaryButton(window.buttons, "Button_SettingsBack", "BackLabel", "arrow-left").Bind("Cancel");
  // The same method opens and closes the panel, so it must be called only while the settings are
  // open to lead back.
  back.OnClick(Call(ui.pause, &PauseScreen::SettingsToggle));
  return window.root;
}

// Adds one column of bindings, each a picture of the control with its meaning beside it. The list
// is read during the call and not kept.
void AddPadColumn(Node body, Vec2 side, std::initializer_list<std::pair<const char*, const char*>> entries) {
  Node column = Column(body, "Bindings", 14).At(side);
  for (const auto& [control, key] : entries) {
    Node row = Well(column, "Binding").Size(520, 76);
    PadIcon(row, control, 50).On(kLeft, 84, 0);
    Text(row, key, theme::kStrong).FontSize(32).Fill(176, 4, 16, 4).Align(kLeft);
  }
}

Node AddGamepadControls(Node screen, UIManager& ui) {
  const PopupParts window = TitledWindow(screen, "GamepadControlsScreen", "Hud_GamepadControls", {1720, 860});
  // The picture stands between the two columns. All three are 520 wide and take 1560 of the
  // window's 1720.
  Image(window.body, "Gamepad", Art("gamepad")).Size(520, 330);
  AddPadColumn(window.body, kLeft,
               {{"LT", "Hud_Pad_Reverse"},
                {"LS", "Hud_Pad_Steer"},
                {"D-pad", "Hud_Pad_Camera"},
                {"LB RB", "Hud_Pad_Reach"},
                {"Select", "Hud_Pad_View"},
                {"Start", "Hud_Pad_Pause"}});
  AddPadColumn(window.body, kRight,
               {{"RT", "Hud_Pad_Drive"},
                {"RS", "Hud_Pad_Forks"},
                {"X", "Hud_Pad_TiltBack"},
                {"B", "Hud_Pad_TiltForward"},
                {"A", "Hud_Pad_ForksCamera"},
                {"RS ↓", "Hud_Pad_Lights"}});
  Node back = MainButton(window.buttons, "Button_ControlsBack", "BackLabel", "arrow-left").Bind("Cancel");
  back.OnClick(Call(ui.pause, &PauseScreen::ControlsToggle));
  return window.root;
}

// Both questions share this form and differ in the name, the question and what "Yes" does. `leave`
// is run on "Yes" alone.
Node AddConfirmation(Node screen, UIManager& ui, std::string name, const char* question, std::function<void()> leave) {
  const PopupParts window = TitledWindow(screen, std::move(name), question, {1040, 440});
  Text(window.body, "Hud_ProgressLost", theme::kStrong).Fill();
  // Staying is the main button and the answer to "Cancel", so backing out of the question loses no
  // progress.
  MainButton(window.buttons, "Button_No", "NoLabel", "close")
      .Bind("Cancel")
      .OnClick(Call(ui.pause, &PauseScreen::NotSure));
  // `leave` is moved into the button and must not be used after this.
  ColorButton(window.buttons, "Button_Yes", "YesLabel", "check", theme::kRed).OnClick(std::move(leave));
  return window.root;
}

}  // namespace

// Only the outer screen is hidden here; the panels are its children and vanish with it.
void AddPauseScreen(Node root, UIManager& ui) {
  Node screen = Modal(root, "PauseScreen").Hidden();
  PauseScreen::View& view = ui.pause.view;
  view.pauseWidget = screen;
  view._pausePanel = AddPausePanel(screen, ui);
  view._settingsPanel = AddSettingsPanel(screen, ui);
  // Added after the menu and the settings but before the gamepad window, so it covers the first
  // two and lies behind the last. It has a handle of its own because the gamepad controls can also
  // be opened straight from the level.
  view.GamepadControlsScreen_BG = Backdrop(screen).Named("GamepadControlsScreen_BG").Hidden();
  view.GamepadControlsScreen = AddGamepadControls(screen, ui);
  view._AreYouSureMenuPanel = AddConfirmation(screen, ui, "AreYouSureMenu", "Hud_LeaveQuestion",
                                              Call(ui.exit, &LevelExit::MainMenuButtonOnPauseScreen));
  view._AreYouSureRestartPanel = AddConfirmation(screen, ui, "AreYouSureRestart", "Hud_RestartQuestion",
                                                 Call(ui.exit, &LevelExit::AdBeforeRestart));
}

}  // namespace hn::hud
