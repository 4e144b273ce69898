/*
 * Builds the readouts in the HUD's top left corner and the widgets for survival rounds.
 * AddStatusBar creates the "HudElements" column and AddSurvivalHud looks it up by name to add its
 * countdown, so the status bar has to be built first. One chip often serves several collaborators:
 * the clock goes to both ui.status and ui.clock, and the pallet chip to both ui.status and
 * ui.counter.
 */
#include <cctype>
#include <string>

#include "content/hud/screens.h"
#include "hud/rules/letters.h"

namespace hn::hud {
namespace {

using namespace kit;

constexpr float kLetterTile = 62;

// The child name "Icon" matters, because AddStatusBar fetches the pallet chip's picture by it. The
// text starts at 80, just past the icon's right edge at 18 + 54 = 72.
Node Readout(Node column, std::string name, Picture picture, const char* text, float width) {
  Node chip = Glass(column, std::move(name)).Size(width, 76);
  Image(chip, "Icon", std::move(picture)).Size(54).At(kLeft, 18, 0);
  Text(chip, Raw(text), theme::kHeading).FontSize(42).Fill(80, 6, 22, 6);
  return chip;
}

// Builds one season's word as a hidden row of grey tiles, each with a hidden yellow tile on it for
// the collected state. Entries in collected follow the order of WordOf, so position identifies a
// letter even when a word repeats one.
LetterTracker::Word AddWord(Node letters, Season season) {
  Node row = Row(letters, "Word", 6).At(kLeft).Hidden();
  LetterTracker::Word word{.root = row};
  for (const ShownLetter& letter : WordOf(season)) {
    // Names end in the first character in lower case, so "W" gives "_letterSprite_w". The cast to
    // unsigned char is needed because tolower is undefined for negative values other than EOF.
    const std::string suffix(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter.text[0]))));
    Node tile = Glass(row, "_letterSprite_" + suffix).Size(kLetterTile).Radius(16);
    Text(tile, Raw(letter.text), theme::kButtonText).FontSize(38).Fill().Tint(theme::kDisabled);
    Node collected =
        Surface(tile, "_letterCollected_" + suffix, theme::kYellow, {.radius = 16, .shade = 0.15f, .lip = 5}).Hidden();
    Text(collected, Raw(letter.text), theme::kButtonText).FontSize(38).Fill(0, 0, 0, 4).Tint(theme::kInk);
    // OutBack overshoots, so the tile shrinks from 2.4 to slightly under 1 before it settles.
    collected.Prepare<ScaleTween>(letter.tween, Vec3(2.4f), Vec3(1), 0.45f, Ease::OutBack);
    word.collected.push_back(collected);
  }
  return word;
}

void AddAdrenalineRush(Node column, AdrenalineRush::View& view) {
  Node rush = Glass(column, "AdrenalineRush").Size(266, 76).Hidden();
  Node fill = Surface(rush, "Fill", theme::kOrange.WithAlpha(0.55f), {.radius = theme::kRound}).Fill(4);
  Icon(rush, "flash", 54, theme::kYellow).At(kLeft, 18, 0);
  view = {rush, Text(rush, Raw("20"), theme::kHeading).FontSize(42).Fill(80, 6, 22, 6), fill};
  rush.Prepare<ScaleTween>("AdrenalineRushStart", Vec3(0), Vec3(1), 0.35f, Ease::OutBack);
  auto& finish = rush.Prepare<ScaleTween>("AdrenalineRushFinish", Vec3(1), Vec3(0), 0.25f, Ease::InQuad);
  // The chip is switched off only once it has shrunk to nothing; doing it earlier would cut the
  // animation short. The node is captured by value because the local variable is gone by then.
  finish.onFinished.Subscribe([rush] { rush->SetActive(false); });
}

}  // namespace

void AddStatusBar(Node hud, UIManager& ui) {
  Node column = Column(hud, "HudElements", 10).Align(kLeft).At(kTopLeft, 28, -28);
  Node clock = Readout(column, "Clock", Picture::Icon("timer", theme::kYellow), "00:00", 266);
  Node counts = Row(column, "Counts", 10);
  Node pallets = Readout(counts, "Pallets", Art("pallet"), "0/0", 216);
  Node crashes = Readout(counts, "Crashes", Art("crash"), "0", 156);
  // Four tiles of 62 with three gaps of 6 take exactly 266, the width of the clock above; a longer
  // word would reach past the group.
  Node letters = Group(column, "Letters").Size(266, kLetterTile);
  for (const Season season : {Season::None, Season::Winter, Season::Haloween}) {
    // The rows share one spot and start hidden, so only one word should be on at a time.
    ui.letters.view.words[season] = AddWord(letters, season);
  }
  AddAdrenalineRush(column, ui.rush.view);

  StatusBar::View& view = ui.status.view;
  view._timer = clock;
  view.pallets = pallets;
  view.letters = letters;
  view._uiCrashes = crashes;
  view._CrashesUICountLabel = crashes;
  view._baseIconColor = ui.clock.view._baseIconColor = kWhite;
  view._blinkRedIconColor = theme::kRed;
  view._blinkGreenIconColor = theme::kGreen;
  ui.clock.view.clock = clock;
  ui.counter.view._palletsDeliveryStatusLabel = pallets;
  ui.counter.view.icon = pallets["Icon"];
  ui.counter.view.basketball = Art("basketball");
  ui.counter.view.bowlingPin = Art("bowling_pin");
}

// The countdown sits in the status column and not under root, so hiding root leaves it on screen.
// That is why the view keeps a separate handle to it.
void AddSurvivalHud(Node hud, UIManager& ui) {
  Node root = Group(hud, "PalletPressure").Hidden();
  Node countdown = Glass(hud["HudElements"], "NextPallet").Size(382, 96).Hidden();
  Text(countdown, "Hud_NextPallet", theme::kCaption).Tint(theme::kMuted).Fill(32, 10, 196, 10).Align(kLeft);
  Node time = Text(countdown, Raw("00:00"), theme::kHeading).FontSize(50).Size(170, 80).At(kRight, -24, 0);
  // Ping-pong runs the colour to red and back, so one full blink takes 0.5 seconds.
  auto& blink = time.Prepare<ColorTween>("", kWhite, theme::kRed, 0.25f);
  blink.repeat = PreparedTween::Repeat::kPingPong;

  Node pause = Plate(root, "PauseBetweenDeliveries").Size(620, 240).At(kBottom, 0, 100).PopIn().Hidden();
  Text(pause, "Hud_RoundBreak", theme::kStrong).FontSize(32).Size(560, 72).At(kTop, 0, -10);
  Node next = MainButton(pause, "Button_NextRound", "Hud_NextRound", "play").At(kBottom, 0, 34).NoFocus();
  // The two hints below show these bindings to the player, so change them together.
  next.Bind("ButtonNorth")
      .Bind(Key::Enter)
      .ClickSound()
      .OnClick(Call(ui.survival, &SurvivalHud::NextRoundPalletPressure));
  PadHint(next, "Y");
  KeyHint(next, "Enter");

  ui.survival.view = {root, countdown, pause};
  ui.clock.view._NextPalletLabel = time;
  ui.clock.view.nextPalletBlink = blink;
  ui.clock.view._PauseBetweenDelivieries = pause;
}

}  // namespace hn::hud
