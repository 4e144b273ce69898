/*
 * Builds the short-lived messages of the HUD: the tick after a delivery, the crash marker, the
 * crash and letter banners, and the notices. The marker and the banners are built once, hidden,
 * and handed to the views in `UIManager`. Ticks, notices and collision effects are handed over as
 * functions instead, which build a fresh one on the object they are given. `AddBanners` and
 * `AddNotices` do the wiring and leave showing and filling to the views' owners.
 */
#include "content/hud/screens.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_anchor.h"
#include "hud/widgets/challenge_completed_popup.h"

namespace hn::hud {
namespace {

using namespace kit;

void BuildTick(Object& root) {
  Node tick = Node(root).Named("DeliveryTick").Size(200);
  tick->Add<WorldAnchor>();
  Node mark = Tick(tick, "Mark", 120).PopIn();
  mark.Prepare<PositionTween>("", Vec3(0, 40, 0), Vec3(0, 180, 0), 1.4f).SetEnabled(true);
  auto& fade = tick.Prepare<AlphaTween>("", 1.0f, 0.0f, 1.4f, Ease::InQuad);
  // The fade lasts 1.4 s, as long as the rise, so the tick removes itself when both have run and
  // nobody has to clean up after it.
  fade.onFinished.Subscribe([&root] { root.Destroy(); });
  fade.SetEnabled(true);
}

void AddCrashMarker(Node layer, Crashes::View& view) {
  Node marker = Group(layer, "CrashMarker").Size(400).Hidden();
  marker->Add<WorldAnchor>();
  Node sparks = AddSparks(marker, 10, 190, 0);
  Node burst = Image(marker, "Burst", Art("crash")).Size(150).PopIn();
  auto& object = marker->Add<CrashPenaltyObject>();
  // Unlike the tweens of the delivery tick, these are not enabled here; `CrashPenaltyObject` holds
  // them, so one marker can serve many crashes.
  object._ta = burst.Prepare<AlphaTween>("", 1.0f, 0.0f, 1, Ease::InQuad);
  object._tp = burst.Prepare<PositionTween>("", Vec3(0), Vec3(0, 110, 0), 1);
  object._ps = sparks;
  view._crashPenaltyObject = object;
  view.CollisitonFXObject = AddParticles(Scenes().CreateObject("CollisionFX"), "sparks");
  // Makes an effect for one use: it plays as soon as its object is enabled and destroys that
  // object when the particles are done.
  view.collisionEffect = [](Object& root) {
    root.SetName("ChallengeHitFX");
    ParticleSystem& sparks = AddParticles(root, "sparks");
    sparks.settings.playsOnEnable = true;
    sparks.destroysOwnerWhenDone = true;
  };
}

// The shared frame of a banner, `y` above the middle of the screen. The caller adds the content
// and gives the node to a view.
Node Banner(Node layer, std::string name, float y) {
  Node banner = Group(layer, std::move(name)).Size(520, 170).At(0, y).Hidden();
  banner->Add<UISlowThroughCenterMove>();
  return banner;
}

// Has room for two layouts: the name with a caption below it, right of the tick, or the name alone
// in the middle. The tick ends at 22 + 72 = 94, so the texts beside it start at 110.
void BuildNotice(Object& root) {
  Node notice = Node(root).Named("Notice").Size(640, 116).At(kTop);
  Surface(notice, "Plate", theme::kPanel, theme::kCardShape).Border(theme::kYellow, 4);
  auto& popup = notice->Add<ChallengeCompletedPopup>();
  popup.tick = Tick(notice, "Tick", 72).At(kLeft, 22, 3);
  popup._ChallengeName = Text(notice, "", theme::kStrong).FontSize(32).Fill(110, 10, 20, 54).Align(kLeft);
  popup._AdditionalText =
      Text(notice, "CompletedLabel", theme::kCaption).Tint(theme::kGreen).Fill(110, 60, 20, 18).Align(kLeft);
  popup._ChallengeNameCentered = Text(notice, "", theme::kHeading).FontSize(40).Fill(24, 10, 24, 16);
  popup._notCompletedColor = kWhite;
  popup._completedColor = theme::kMuted;
}

}  // namespace

void AddBanners(Node root, UIManager& ui) {
  Node layer = Group(root, "Banners");
  ui.counter.view.tickLayer = layer;
  ui.counter.view._tickAfterPalletDelivery = BuildTick;
  AddCrashMarker(layer, ui.crashes.view);

  Node crash = Banner(layer, "CrashBanner", 290);
  Node plate = Surface(crash, "Plate", theme::kRed, theme::kButtonShape).Size(560, 112).Rotate(3);
  Image(plate, "Icon", Art("crash")).Size(160).On(kLeft, 10, 8);
  // The right margin of 180 keeps the words clear of the penalty, which is 160 wide and stands 20
  // from the edge.
  Text(plate, "Hud_Crash", theme::kTitle).FontSize(54).Fill(96, 6, 180, 16);
  // Empty until the crash view writes the penalty into it.
  ui.crashes.view.penaltyLabel =
      Text(plate, "", theme::kHeading).FontSize(54).Tint(theme::kYellow).Size(160, 90).At(kRight, -20, 5);
  ui.crashes.view._crashPenaltyUI = crash;

  Node letter = Banner(layer, "LetterBanner", 270);
  Rays(letter, theme::kYellow, 420);
  Node tile = Surface(letter, "Tile", theme::kYellow, theme::kButtonShape).Size(170).Rotate(-6);
  ui.letters.view.bannerLetter = Text(tile, "", theme::kButtonText).FontSize(120).Fill(0, 0, 0, 10).Tint(theme::kInk);
  ui.letters.view._collectLetterRoot = letter;
}

void AddNotices(Node root, UIManager& ui) {
  // The outer group keeps notices 10 away from the screen's edges; the inner one is the parent the
  // view gets.
  ui.notices.view = {Group(Group(root, "NoticeMargin").Fill(10), "Notices"), BuildNotice};
}

}  // namespace hn::hud
