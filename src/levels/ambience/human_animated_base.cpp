/*
 * Takes a figure through a cycle of walking, arriving, waiting and leaving, checked each frame.
 * Nothing here changes the figure's position: the animator flag named by _gait sets the gait, and
 * the code only turns the figure and watches the distance. _arrived makes an arrival count once
 * per stop, and Leave() clears it when it moves the cursor on. _stopped ends the updates.
 */
#include "levels/ambience/human_animated_base.h"

#include <array>

#include "engine/render/animator.h"
#include "engine/scene/application.h"

namespace hn {
namespace {

using Gait = walkPoint::WalkPointBehaviour;
using Gesture = walkPoint::WalkPointIdleBreak;

constexpr float kReach = 0.5f;

constexpr std::array kRandomGaits{Gait::Walking, Gait::Walking_Silently, Gait::Running, Gait::Running_Scared,
                                  Gait::Jogging};
/// By `Gait`.
constexpr std::array<std::string_view, 9> kGaitFlags{
    "",         "", "isWalking", "isCarrying", "isCarryingBigBox", "isWalkingSilently", "isRunning", "isRunningScared",
    "isJogging"};
/// By `Gesture`, from `Wave` on.
constexpr std::array kGestureTriggers{"Wave",       "LookAround", "Shake",    "ShoulderRubbing", "ArmStretching",
                                      "ArmGesture", "Looking",    "Pointing", "SearchPockets"};

const char* TriggerOf(Gesture gesture) {
  if (gesture == Gesture::Random) return App().random.Pick(kGestureTriggers);
  // Wave counts as 0, so Pointing, seven places later, gives index 7. None has no entry here;
  // Arrive() filters it out.
  return kGestureTriggers.at(static_cast<int>(gesture) - static_cast<int>(Gesture::Wave));
}

}  // namespace

void HumanAnimatedBase::OnFirstFrame() {
  if (_behaviour != Behaviour::Standing && !_waypoints.empty()) ContinueWalking();
}

void HumanAnimatedBase::Deactivate() {
  _stopped = true;
  SetGait({});
}

void HumanAnimatedBase::ContinueWalking() {
  Gait gait = Waypoint()._walkPointBehaviourChangeTo;
  if (gait == Gait::RandomWalkRun) gait = App().random.Pick(kRandomGaits);
  if (gait == Gait::Walking_Carrying && _carryObject) _carryObject->SetActive(true);
  if (gait == Gait::Walking_Carrying_Big_Box && _carryBigObject) _carryBigObject->SetActive(true);
  SetGait(kGaitFlags.at(static_cast<size_t>(gait)));
}

void HumanAnimatedBase::OnUpdate() {
  if (_stopped || _waypoints.empty()) return;
  if (glm::distance(_BaseTransform->Position(), Waypoint().Owner().Position()) <= kReach) {
    if (!_arrived) Arrive();
    // The wait runs down from the frame of arrival itself, so a wait of 0 leaves in that same
    // frame.
    if ((_waitTimeAtEachPointCurrent -= Time().delta) <= 0) Leave();
  }
  TurnToFace(*_BaseTransform, Waypoint().Owner().Position());
  if (_guard && IsWalking()) {
    // Clears only the animator's flag and keeps _gait, so IsWalking() stays true and the figure
    // sets off again once the way is free.
    _BaseTransform->Get<Animator>()->SetBool(_gait, !_guard->WouldWedge(_BaseTransform->Forward()));
  }
}

void HumanAnimatedBase::Arrive() {
  _arrived = true;
  _waitTimeAtEachPointCurrent = Waypoint()._walkPointWaitTime;
  SetGait({});
  const Gesture gesture = Waypoint()._walkPointidleBreak;
  if (_waitTimeAtEachPointCurrent > 0 && gesture != Gesture::None) {
    _BaseTransform->Get<Animator>()->SetTrigger(TriggerOf(gesture));
  }
}

void HumanAnimatedBase::Leave() {
  const auto next = _cursor.Next(static_cast<int>(_waypoints.size()), _loop, _pingpong);
  if (!next) return Deactivate();
  // Before the cursor moves: the waypoint being left decides the gait for the stretch that
  // follows.
  ContinueWalking();
  _cursor = *next;
  _arrived = false;
}

void HumanAnimatedBase::SetGait(std::string_view flag) {
  Animator& animator = *_BaseTransform->Get<Animator>();
  if (IsWalking()) animator.SetBool(_gait, false);
  _gait = flag;
  if (IsWalking()) animator.SetBool(_gait, true);
}

}  // namespace hn
