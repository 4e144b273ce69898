#include "content/figures/figures.h"
#include "content/forklift/forklift_template.h"
#include "content/menu/menu_layout.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/static_batch.h"
#include "engine/render/sun.h"
#include "engine/ui/ui_system.h"
#include "forklift/gestures/touch_relays.h"
#include "menu/display/forklift_rotator.h"
#include "menu/widgets/button_effects.h"
#include "menu/widgets/screen_fit.h"
#include "player/items.h"

// The camera looks along -z, so +x is on the left of the screen.
namespace hn {
namespace {

constexpr float kDeckHeight = 0.125f;
constexpr float kFieldOfView = 30;
/// How far the camera steps aside to leave the left of the screen to the shop's lists.
constexpr float kAside = 2.5f;
constexpr float kMoveSeconds = 0.35f;

/// Widens the camera's view on a narrow screen as the UI does, so that the two stay in step.
class KeepWidthInView : public Component {
public:
  void OnEnable() override { OnLateUpdate(); }

  void OnLateUpdate() override {
    const float narrower = std::max(1.0f, UiRoot::kDesignSize.x / UiRoot::kDesignSize.y / App().display.Aspect());
    Owner().Get<Camera>()->fieldOfView = 2 * Degrees(std::atan(std::tan(Radians(kFieldOfView / 2)) * narrower));
  }
};

void AddCamera(Object& garage, ForkliftDisplay::View& view) {
  Object& stand = garage.AddChild("CameraStand");
  Object& pan = stand.AddChild("Pan");
  Object& zoom = pan.AddChild("Zoom");
  Object& eye = zoom.AddChild("Camera", {0, 3.3f, 11.6f}, Euler(9.8f, 180, 0));
  eye.SetTag("MainCamera");
  eye.Add<Camera>().background = theme::kInk;
  eye.Add<KeepWidthInView>();

  view.cameraStand = stand;
  view._enviroMainMenuPosition = {-kAside, 0, 0};
  view._enviroCustomizationPosition = {0, 0, 0};
  view.moves = {
      {"EnviroTeleportRight", {pan, {kAside, 0, 0}, 0}},
      {"EnviroMoveRight", {pan, {kAside, 0, 0}, kMoveSeconds}},
      {"EnviroMoveLeft", {pan, {1.3f, 0.25f, 1.4f}, kMoveSeconds}},
      {"ZoomDriverIn", {zoom, {-0.62f, -0.95f, -4.3f}, kMoveSeconds}},
      {"ZoomDriverOut", {zoom, {0, 0, 0}, kMoveSeconds}},
      {"ZoomDriverOutInstantly", {zoom, {0, 0, 0}, 0}},
  };
}

void AddForklifts(Object& garage, ForkliftDisplay::View& view) {
  Object& turntable = garage.AddChild("Turntable", Vec3(0), Euler(0, 32, 0));
  AddModel(turntable, "garage_turntable");
  Object& forklifts = turntable.AddChild("Forklifts", {0, kDeckHeight, 0});
  view._forkliftInMenu = forklifts;

  auto& positioner = forklifts.Add<ForkliftForkPositioner>();
  view.forkPositioner = positioner;
  view._forkliftTypesCustomization.resize(kForklifts.count);
  view._mainForkliftCustomizationComponents.resize(kForklifts.count);
  view.buildForklift = [&view, &forklifts, &positioner](int type) {
    const DisplayForklift forklift = BuildDisplayForklift(forklifts, type);
    forklift.model.SetActive(false);
    view._forkliftTypesCustomization[type] = forklift.model;
    view._mainForkliftCustomizationComponents[type] = forklift.customization;
    positioner.AddForklift(type, forklift.forkElement, forklift.palletRoot);
  };
  view._mainMenuItems = positioner.lootPallet = AddModel(forklifts, "garage_loot");
}

void AddOperator(Object& garage, ForkliftDisplay::View& view) {
  Object& place = garage.AddChild("Operator", Vec3(0), Euler(0, 12, 0));
  view._driverInMenu = place;
  view._driverCustomizationComponent = AddStandingOperator(place).customization;
  view._driverInMenuMesh = place.Child(0);
  view.baseScale = view._driverInMenuMesh->LocalScale();
  view._driverMainMenuPositon = {-1.85f, 0.02f, 2.05f};
  view.driverCustomizationPosition = {0, kDeckHeight, 0};
  view._uniqueRarityEffectObject = AddModel(place, "garage_aura");
  view._uniqueRarityEffectObject->SetActive(false);
}

/// A press that a button over the room takes is not one on the room. The grip that turns the truck lies over all of
/// the room, and lets it through.
bool IsOnAButton(Vec2 point) {
  const std::vector<PlacedWidget> widgets = Ui().PlaceAll();
  const PlacedWidget* hit = HitTest(widgets, point);
  return hit && !hit->widget->Owner().Get<ForkliftRotator>();
}

bool PressIsOnUi() {
  for (const Touch& touch : Input().Touches()) {
    if (touch.phase == TouchPhase::Began && IsOnAButton(touch.position)) return true;
  }
  return Input()[MouseButton::Left].wentDown && IsOnAButton(Input().MousePosition());
}

/// On the home screen the operator is a way into the shop's operators.
void MakeOperatorTappable(Object& place, mainMenuManager& menu) {
  place.Add<Collider>(BoxShape{{0.9f, 1.9f, 0.7f}}, Vec3(0, 0.95f, 0));
  place.Add<OnClickOverride>().onClick.push_back([&menu] {
    if (IsShown(menu.context.screens.view._HomeScreen) && !PressIsOnUi()) menu.shop.ShopScreen(ShopCategory::Operator);
  });
}

}  // namespace

Object& BuildGarage(mainMenuManager& menu) {
  Object& garage = Scenes().CreateObject("Enviro");
  garage.SetActive(false);
  menu.context.screens.view._enviroRoot = garage;

  AddModel(garage, "garage").Add<StaticBatch>();
  // The shelves by the door keep to the right of the picture, however wide the screen.
  Object& rack = AddModel(garage, "garage_rack");
  rack.SetLocalPosition({-6.6f, 0, -5.7f});
  rack.Add<AnchorSpriteToScreen>().edge = AnchorSpriteToScreen::Edge::kRight;
  const Lighting light = Lighting::Studio();
  garage.AddChild("Sun", Vec3(0), LookRotation(light.direction)).Add<Sun>().light = light;
  AddCamera(garage, menu.display.view);
  AddForklifts(garage, menu.display.view);
  AddOperator(garage, menu.display.view);
  MakeOperatorTappable(*menu.display.view._driverInMenu, menu);
  // Touches press on the models as the mouse does.
  garage.Add<MouseDownTouch>();
  return garage;
}

}  // namespace hn
