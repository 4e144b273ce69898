/*
 * Pairs of objects are gathered through Note during a step, and Report then tells both sides of
 * each pair whether they have just met, still meet or have parted. The list owns the records in
 * the order they began, and the map finds them by pair. Report has to run once per step, because
 * it counts the steps in which a pair went without a note.
 */
#include "engine/physics/simulation/meetings.h"

#include <algorithm>

namespace hn::sim {
namespace {

/// A contact outlasts this many steps apart, so that a rattling load does not end and begin it all the time.
constexpr int kContactGraceSteps = 3;

}  // namespace

void Meetings::Note(const Party& a, const Party& b, Vec3 point, Vec3 normal, float impulse) {
  if (&a.object == &b.object) return;
  // Sorting the two addresses makes (a, b) and (b, a) the same meeting.
  const Key key = std::minmax<const Object*>({&a.object, &b.object}, std::less<>());
  Meeting*& meeting = _byKey[key];
  // List nodes keep their address, so the map's pointers survive other meetings coming and going.
  if (!meeting) meeting = &_meetings.emplace_back();
  // A new object may have the address of a destroyed one.
  if (!meeting->objects[0] || !meeting->objects[1]) *meeting = {key, {a.object, b.object}, {a.body, b.body}};
  meeting->point = point;
  meeting->normal = meeting->objects[0] == &a.object ? normal : -normal;
  meeting->impulse += impulse;
  meeting->stepsApart = 0;
}

void Meetings::Report() {
  const int grace = _kind == Kind::Contact ? kContactGraceSteps : 0;
  std::erase_if(_meetings, [&](Meeting& meeting) {
    const bool alive = meeting.objects[0] && meeting.objects[1];
    // Note sets the count to 0 and it rises only after the comparison, so a trigger pair exits in
    // the first step without a note and a contact in the fourth. A pair with a destroyed object is
    // dropped without an exit event.
    const bool over = !alive || meeting.stepsApart++ > grace;
    if (alive) Tell(meeting, over ? Phase::Exit : std::exchange(meeting.reported, true) ? Phase::Stay : Phase::Enter);
    meeting.impulse = 0;
    if (over) _byKey.erase(meeting.key);
    return over;
  });
}

void Meetings::Tell(const Meeting& meeting, Phase phase) const {
  // Both tables are indexed by Phase and must keep its order.
  static constexpr void (Component::*kOnContact[])(const Contact&) = {
      &Component::OnContactEnter, &Component::OnContactStay, &Component::OnContactExit};
  static constexpr void (Component::*kOnTrigger[])(Object&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                               &Component::OnTriggerExit};
  for (int side : {0, 1}) {
    Object& listener = *meeting.objects[side];
    Object& other = *meeting.objects[1 - side];
    if (_kind == Kind::Contact) {
      listener.Notify(kOnContact[static_cast<int>(phase)],
                      Contact{other, meeting.point, side == 0 ? meeting.normal : -meeting.normal, meeting.impulse});
      continue;
    }
    listener.Notify(kOnTrigger[static_cast<int>(phase)], other);
    Object* body = meeting.bodies[side];
    if (body && body != &listener) body->Notify(kOnTrigger[static_cast<int>(phase)], other);
  }
}

}  // namespace hn::sim
