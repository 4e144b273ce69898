/*
 * Equips a truck whose model is already in place with its driver, cameras, guide lines, lights,
 * smoke, sounds and trigger zones. The helpers hang new objects from the truck or from named parts
 * of its model, and store references to them in the controller or in the components that use them.
 * The cameras, arrow, lens glare and magnet start inactive and the sound loops disabled; nothing
 * here switches them on.
 */
#include "content/forklift/forklift_fittings.h"

#include "content/figures/figures.h"
#include "content/forklift/forklift_looks.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "forklift/customization_component.h"
#include "forklift/forklift_controller.h"
#include "forklift/forklift_lights_controller.h"
#include "forklift/lines_render.h"
#include "levels/camera/camera_tools.h"
#include "levels/camera/rot_cam_touch.h"
#include "levels/tags.h"

namespace hn {
namespace {

constexpr float kMagnetReach = 3.5f;
constexpr float kLookAtSwing = 2;

Object& AddHidden(Object& parent, std::string name, Vec3 position = Vec3(0), Quat rotation = kNoRotation) {
  Object& object = parent.AddChild(std::move(name), position, rotation);
  object.SetActive(false);
  return object;
}

void AddDriver(Forklift_Controller& forklift) {
  const OperatorFigure driver = AddSeatedOperator(PartOf(forklift.Owner(), "Seat"));
  forklift._driverModel = driver.figure;
  forklift._driverCustomizationComponent = driver.customization;

  // The head hangs from a neck that is turned for it, and so stays free for the animator.
  const Vec3 joint = driver.head.LocalPosition();
  const Quat upright = glm::inverse(ForkliftLookAt::LookAtExtraRot);
  // The neck sits at the head's joint with the extra rotation, and the collar undoes both: its
  // offset, turned by the neck, is -joint, and joint - joint = 0. At rest the collar's frame is
  // thus the old parent's, so the head keeps its local pose unchanged, while turning the neck
  // swings the head about its joint. A change to the neck's position or rotation needs the
  // matching change in the collar.
  Object& neck = driver.head.Parent()->AddChild("Neck", joint, ForkliftLookAt::LookAtExtraRot);
  driver.head.SetParentKeepingLocal(&neck.AddChild("Collar", upright * -joint, upright));
  forklift.lookAt._lookAtSource = neck;
}

/// A camera for the small window over the HUD.
Camera& AddWindowCamera(Object& object, float fieldOfView) {
  auto& camera = object.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  // A near plane of 3 cm keeps parts of the truck close to the lens in the picture.
  camera.nearClip = 0.03f;
  camera.farClip = 40;
  camera.order = 1;
  object.Add<ForksCamera>();
  object.Add<DisableCameraShadows>();
  return camera;
}

void AddCameras(Forklift_Controller& forklift, const ForkliftDesign& design) {
  Object& truck = forklift.Owner();
  // Leaning forward, far enough to see the tips of the tines over the cowl.
  Object& eyes = PartOf(truck, "Seat").AddChild("Eyes", {0, 0.84f, 0.2f}, Euler(7, 0, 0));
  // The pitch sits on "Eyes", so the camera's own local rotation starts at none. The level's
  // camera from AddCameraRig carries the same tag; this one starts inactive.
  Object& head = AddHidden(eyes, "HeadCamera");
  head.SetTag("MainCamera");
  head.Add<Camera>().fieldOfView = 70;
  head.Add<RotCamTouch>();
  forklift._headCameraTransform = head;

  // Over the tail, turned right round and tipped 28 degrees down to the floor behind. The picture
  // is mirrored, as in a driving mirror.
  Object& rear = AddHidden(truck, "RearCamera", {0, 1.6f, -design.tail}, Euler(28, 180, 0));
  AddWindowCamera(rear, 62).mirrored = true;
  forklift._headCameraRearTransform = rear;

  // The camera ducks along its mount's z axis, from above the tines to just under a pallet's runners.
  Object& mount = PartOf(truck, "Tines").AddChild("CameraMount", {0, -0.22f, 0.11f}, Euler(-90, 0, 0));
  // The mount's -90 degrees turn its z axis upwards, so 0.3 along z puts the camera at -0.22 + 0.3
  // = 0.08 above the origin of the tines. Its own 95 degrees add up with the mount's to 5, a view
  // along the tines and slightly down. Changing the mount's angle therefore changes both the
  // ducking axis and the view.
  Object& forks = AddHidden(mount, "CameraForks", {0, 0, 0.3f}, Euler(95, 0, 0));
  AddWindowCamera(forks, 55);
  forklift._forksCameraTransform = forks;

  // Halfway to the tail: the view opens up behind, and what the forks just backed away from stays in sight.
  forklift._reverseTargetTransform = truck.AddChild("ReverseTarget", {0, 0, -design.tail / 2});
}

/// A line on the floor from `start`, for `length` along z. Gives the handle that bends it.
Object& AddTrajectoryLine(Object& truck, std::string name, float start, float length) {
  // A negative `length` runs backwards. With a tail of 2, the rear line starts at z = -2, has its
  // middle at -3.5 and its handle at -5.
  Object& line = truck.AddChild(std::move(name), {0, 0.03f, start});
  auto& renderer = line.Add<LineRenderer>();
  renderer.width = 0.14f;
  renderer.endColor = kWhite.WithAlpha(0.12f);
  auto& curve = line.Add<LinesRender>();
  curve.p0 = line.AddChild("Start");
  curve.p1 = line.AddChild("Middle", {0, 0, length / 2});
  curve.p2 = line.AddChild("Handle", {0, 0, length});
  return *curve.p2;
}

void AddGuides(Forklift_Controller& forklift, const ForkliftDesign& design) {
  Object& truck = forklift.Owner();
  ForkliftLookAt& lookAt = forklift.lookAt;
  lookAt._LineFront = AddTrajectoryLine(truck, "LineFront", 0.5f, 4);
  lookAt._LineRear = AddTrajectoryLine(truck, "LineRear", -design.tail, -3);
  lookAt._lookAtTarget = truck.AddChild("LookAtTarget", {0, 1.4f, kTineTips});
  lookAt._lookAtMinPosX = -kLookAtSwing;
  lookAt._lookAtMaxPosX = kLookAtSwing;

  forklift._arrow = AddHidden(truck, "Arrow", {0, design.roof + 0.75f, -0.75f});
  AttachModel(*forklift._arrow, "fl_arrow");
}

void AddLights(Object& truck) {
  auto& lights = truck.Add<ForkliftLightsController>();
  // One inactive parent holds the glare of both lamps, so a single switch shows or hides the pair.
  Object& glare = AddHidden(truck, "LensGlare");
  lights._extraOnObject = glare;
  const auto addCard = [&](Object& parent, std::string_view model) {
    lights._lightCards.push_back(AddModel(parent, model).GetInChildren<MeshRenderer>());
  };
  for (const char* name : {"LampL", "LampR"}) {
    Object& lamp = PartOf(truck, name);
    addCard(lamp, "fl_beam");
    // The glare hangs from the truck's glare object and not from the lamp, so it has to be moved
    // to where the lamp is.
    AddModel(glare, "fl_lens_glare").SetPosition(lamp.Position());
  }
  addCard(truck, "fl_light_pool");
  Object& beacon = AddModel(PartOf(truck, "Beacon"), "fl_beacon_flash");
  beacon.Add<Animator>("forklift_beacon");
  // It throbs as it turns.
  beacon.GetInChildren<MeshRenderer>()->Owner().Add<AdditivePulseTest>();
}

void AddSmoke(Forklift_Controller& forklift) {
  // Each exhaust gets its own smoke. The array holds the pipes themselves, not the particle
  // objects under them.
  for (Object* pipe : PartsOf(forklift.Owner(), "Exhaust")) {
    AddParticles(*pipe, "smoke");
    forklift._smokeArray.push_back(pipe);
  }
}

void AddSounds(Object& truck, const ForkliftDesign& design, ForkliftSounds& sounds) {
  // All loops are sources on the same object, so a lookup by type could not tell them apart; the
  // returned reference is what identifies each. They start disabled, so that a new truck is
  // silent.
  const auto loop = [&](std::string clip) -> AudioSource& {
    auto& source = truck.Add<AudioSource>(std::move(clip), true);
    source.SetEnabled(false);
    return source;
  };
  sounds._engineAudioSource = loop(design.engine + "_loop");
  sounds._forksAudioSource = loop("forks_loop");
  sounds._forksAngleAudioSource = loop("tilt_loop");
  sounds._reverseAudioSource = loop("reverse_beep");
  // Starts and stops are kept as clip names, not sources. An engine called "diesel" needs the
  // clips "diesel_loop", "diesel_start" and "diesel_stop".
  sounds._engineStartSound = design.engine + "_start";
  sounds._engineStopSound = design.engine + "_stop";
  sounds._forkStartMoveSound = "forks_start";
  sounds._forkStopMoveSound = "forks_stop";
}

void AddSensors(Forklift_Controller& forklift) {
  Object& truck = forklift.Owner();
  // Small and central, so that the truck is well inside a parking place before it counts.
  Object& finish = truck.AddChild("FinishCollider", {0, 0.5f, -0.7f});
  finish.SetTag(tags::kFinishCollider);
  // A trigger reports overlaps without pushing anything. The box reaches from z = -0.95 to -0.45,
  // behind the front axle.
  finish.Add<Collider>(BoxShape{{0.5f, 1, 0.5f}}, Vec3(0), ColliderKind::Trigger);

  // The reach is a sphere around the middle of the truck, on an object that starts inactive.
  Object& magnet = AddHidden(truck, "Magnet", {0, 0.8f, -0.4f});
  magnet.SetTag(tags::kMagnetReach);
  magnet.Add<Collider>(SphereShape{kMagnetReach}, Vec3(0), ColliderKind::Trigger);
  forklift.Magnet = magnet;
}

}  // namespace

// The model must already be on the controller's object, with the parts "Seat", "Tines", "LampL",
// "LampR" and "Beacon" that the helpers look up by name.
void AddForkliftFittings(Forklift_Controller& forklift, const ForkliftDesign& design) {
  AddDriver(forklift);
  AddCameras(forklift, design);
  AddGuides(forklift, design);
  AddLights(forklift.Owner());
  AddSmoke(forklift);
  AddSounds(forklift.Owner(), design, forklift.sounds);
  AddSensors(forklift);
}

}  // namespace hn
