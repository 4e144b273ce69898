/*
 * Builds forklifts in two forms from the same design and looks: one to drive, with controller,
 * chassis and fittings, and one that is only shown. The drivable form is made through a template
 * source, which turns a path into a type number and returns a builder for it. The display form is
 * built at once under a given parent, with its fork carriage hung on a rail of its own.
 */
#include "content/forklift/forklift_template.h"

#include "content/forklift/forklift_chassis.h"
#include "content/forklift/forklift_fittings.h"
#include "content/forklift/forklift_looks.h"
#include "engine/core/text.h"
#include "forklift/customization_component.h"
#include "forklift/forklift_controller.h"
#include "levels/developer_key.h"

namespace hn {
namespace {

/// The height at which the menu keeps lowered forks.
constexpr float kDisplayForksDown = -0.1f;
/// Under the middle of a pallet that rests on the tines, from the tilt pivot.
constexpr Vec3 kPalletOnTines{0, -0.345f, 0.64f};

void BuildForklift(Object& truck, int type) {
  const ForkliftDesign design = LoadForkliftDesign(type);
  truck.SetName("Forklift");
  auto& forklift = truck.Add<Forklift_Controller>();
  // The id and the looks are set first, so the chassis and fittings are given a controller whose
  // truck already has its model.
  forklift._forkliftId = type;
  forklift._customizationComponent = AddForkliftLooks(truck, design, type);
  AddForkliftChassis(forklift, design);
  AddForkliftFittings(forklift, design);
  if (App().Options().developer) truck.Add<DeveloperKey>(Key::R, [&forklift] { forklift.Restart(); });
}

}  // namespace

void RegisterForklifts(Application& app) {
  app.scenes.AddTemplateSource([](std::string_view path) -> Template {
    const std::optional<int> type = ParseInt(path);
    // A path such as "abc", or a number without a design, gives an empty template.
    if (!type || !HasForkliftDesign(*type)) return {};
    return [type](Object& truck) { BuildForklift(truck, *type); };
  });
}

DisplayForklift BuildDisplayForklift(Object& parent, int type) {
  const ForkliftDesign design = LoadForkliftDesign(type);
  Object& model = parent.AddChild(fmt::format("Forklift_{}", type));
  // Centres the length of the truck on the origin: with a tail 1 behind and tine tips 2 ahead, the
  // shift is (1 - 2) / 2 = -0.5, which leaves 1.5 on either side.
  Object& truck = model.AddChild("Truck", {0, 0, (design.tail - kTineTips) / 2});
  CustomizationComponent* looks = nullptr;
  Scenes().Build([&] {
    looks = &AddForkliftLooks(truck, design, type);
    // Set inside the same `Build` call that adds the component, so the flag is there once the call
    // ends.
    looks->IsInMenu = true;
  });

  Object& carriage = PartOf(truck, "Widelki");
  // The rail stands 0.1 above the carriage, which then sits at -0.1 on it and so keeps its
  // modelled height: 0.3 becomes 0.4 - 0.1.
  Object& rail = truck.AddChild("ForkRail", carriage.LocalPosition() - Vec3(0, kDisplayForksDown, 0));
  carriage.SetParentKeepingLocal(&rail);
  carriage.SetLocalPosition({0, kDisplayForksDown, 0});
  return {model, *looks, carriage, carriage.AddChild("PalletRoot", kPalletOnTines)};
}

}  // namespace hn
