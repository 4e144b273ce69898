/*
 * Keeps the tree of objects: who owns whom, which are active, and where they stand. Activity is
 * pushed down the tree as soon as a flag or a parent changes, and components are then refreshed.
 * World transforms work the other way: a move only marks the objects below as stale, and the next
 * reading works them out from the parent down.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/application.h"

namespace hn {

Object::Object(std::string name, Object* parent)
    : _name(std::move(name)), _parent(parent), _activeInHierarchy(!parent || parent->_activeInHierarchy) {}

Object::~Object() {
  // In the reverse of the order they were built in.
  while (!_children.empty()) _children.pop_back();
  while (!_components.empty()) _components.pop_back();
}

std::string Object::Path() const { return Parent() ? Parent()->Path() + '/' + _name : _name; }

void Object::SetActive(bool active) {
  _active = active;
  UpdateActivity();
}

void Object::UpdateActivity() {
  // Every flag is settled before any component hears of it.
  std::vector<Component*> affected;
  PropagateActivity(affected);
  // Refresh reads the flags afresh, so it stays correct if an earlier callback has changed them
  // again.
  for (Component* component : affected) component->Refresh();
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = _active && _parent->_activeInHierarchy;
  // An unchanged object ends the walk, as nothing below it can change either. When a parent is
  // hidden, a child already switched off by its own flag is left alone with all beneath it.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  for (const auto& component : _components) {
    // Done here and not in Refresh, so disabling a component alone leaves its routines running.
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : _children) child->PropagateActivity(affected);
}

// Only queued, so the object still stands when this returns and a component may destroy its own
// owner.
void Object::Destroy() { Scenes()._doomed.emplace_back(this); }

void Object::SurviveSceneLoads() { SetParent(Scenes()._persistent.get()); }

Object& Object::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  Object& child = *_children.emplace_back(new Object(std::move(name), this));
  child._local = {localPosition, localRotation};
  return child;
}

// Takes ownership out of the parent's list but leaves `_parent` as it was. The caller must put the
// result into a list, or the object dies with it.
std::unique_ptr<Object> Object::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  return self;
}

void Object::SetParent(Object* parent) {
  // Taken before the move, while World() still follows the old parent. Nothing is stored until the
  // check below has passed, so a throw leaves the object unchanged.
  const Transform local = parent ? parent->World().ToLocal(World()) : World();
  if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
  _local = local;
  SetParentKeepingLocal(parent);
}

void Object::SetParentKeepingLocal(Object* parent) {
  if (!parent) {
    // Climbs to the hidden root, the one object without a parent, so the object stays in its own
    // scene.
    for (parent = _parent; parent->_parent;) parent = parent->_parent;
  }
  if (parent != _parent) {
    parent->_children.push_back(Detach());
    _parent = parent;
  }
  MarkMoved();
  UpdateActivity();
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  // The object is already out, so the index counts places among the others. With four siblings, 9
  // is clamped to 3 and makes it the last.
  _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Object* Object::Find(std::string_view name) {
  return FindIf([&](Object& object) { return &object != this && object._name == name; }, Search::All);
}

Object* Object::FindIf(const std::function<bool(Object&)>& test, Search search) {
  if (test(*this)) return this;
  for (const auto& child : _children) {
    // Testing the child's own flag is enough, since skipping it skips all below. The object the
    // search starts from is tested even when inactive.
    if (search == Search::ActiveOnly && !child->_active) continue;
    if (Object* found = child->FindIf(test, search)) return found;
  }
  return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> owned) {
  Component& component = *_components.emplace_back(std::move(owned));
  component._owner = this;
  Scenes().Admit(component);
  return component;
}

void Object::ForEachRunning(const std::function<void(Component&)>& call) {
  // Those that run now all hear it, even if the first one hides the object.
  std::vector<Component*> running;
  for (const auto& component : _components) {
    if (component->IsRunning()) running.push_back(component.get());
  }
  for (Component* component : running) App().Guard([&] { call(*component); });
}

void Object::SetLocal(const Transform& local) {
  _local = local;
  MarkMoved();
}

void Object::MarkMoved() {
  // Nothing below a moved object can have been worked out since.
  if (std::exchange(_moved, true)) return;
  for (const auto& child : _children) child->MarkMoved();
}

const Transform& Object::World() const {
  if (_moved) {
    // Asking the parent first brings everything above up to date, so an up-to-date object never
    // has a stale one above it. MarkMoved relies on this when it stops early.
    _world = _parent ? _parent->World() * _local : _local;
    _moved = false;
    ++_poseRevision;
  }
  return _world;
}

std::uint32_t Object::PoseRevision() const {
  // Settles any pending move first, as the revision rises only on recalculation. Several moves
  // between two readings count as one.
  World();
  return _poseRevision;
}

void Object::SetPosition(Vec3 position) { SetLocalPosition(_parent->InverseTransformPoint(position)); }

// The conjugate undoes the parent's rotation only if that is a unit quaternion.
void Object::SetRotation(Quat rotation) { SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation); }

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
  // A point almost at the object's own position gives no usable direction, so the rotation is
  // kept.
  if (glm::distance(point, Position()) > 1e-5f) SetRotation(LookRotation(point - Position(), up));
}

}  // namespace hn
