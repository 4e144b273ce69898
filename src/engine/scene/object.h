#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace hn {

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, All };

/// A node of a scene: a name, a tag, a transform, children and components. Made by `AddChild` or
/// `Scenes().CreateObject`.
class Object final : public Tracked {
public:
  ~Object() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  /// The names from the top down, joined by '/'.
  std::string Path() const;

  /// Its own flag.
  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  /// With its children, at the end of the frame.
  void Destroy();
  /// Moves it to the top of the scene that is never unloaded.
  void SurviveSceneLoads();

  // Hierarchy

  Object& AddChild(std::string name, Vec3 localPosition = Vec3(0), Quat localRotation = kNoRotation);
  /// Null at the top of a scene.
  Object* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
  /// It becomes the last child and keeps its place in the world. Null moves it to the top of its scene.
  void SetParent(Object* parent);
  void SetParentKeepingLocal(Object* parent);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(index); }
  /// A copy, so the loop over it may change the hierarchy.
  std::vector<Object*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// Also true for itself.
  bool IsInside(const Object& ancestor) const;
  /// The first object of that name below it, depth first, active or not.
  Object* Find(std::string_view name);
  /// The first of itself and those below it, depth first, that passes the test.
  Object* FindIf(const std::function<bool(Object&)>& test, Search search = Search::ActiveOnly);

  // Components. `T` may be a base class or an interface.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }

  /// On itself or the nearest object above it.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !_parent ? own : _parent->GetInParents<T>();
  }

  /// On itself or below it, depth first.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) {
    Object* found = FindIf([](Object& object) { return object.Get<T>() != nullptr; }, search);
    return found ? found->Get<T>() : nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<T*> all;
    const auto collect = [&](Object& object) {
      for (const auto& component : object._components) {
        if (T* match = dynamic_cast<T*>(component.get())) all.push_back(match);
      }
      return false;
    };
    FindIf(collect, search);
    return all;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Calls `callback` on each running component: `button.Notify(&Component::OnPress, true)`.
  template <class... Parameters, class... Args>
  void Notify(void (Component::*callback)(Parameters...), Args&&... args) {
    ForEachRunning([&](Component& component) { (component.*callback)(args...); });
  }

  // Transform, in the parent's space

  const Transform& Local() const { return _local; }
  Vec3 LocalPosition() const { return _local.position; }
  Quat LocalRotation() const { return _local.rotation; }
  Vec3 LocalScale() const { return _local.scale; }
  void SetLocal(const Transform& local);
  void SetLocalPosition(Vec3 position) { SetLocal({position, _local.rotation, _local.scale}); }
  void SetLocalRotation(Quat rotation) { SetLocal({_local.position, rotation, _local.scale}); }
  void SetLocalScale(Vec3 scale) { SetLocal({_local.position, _local.rotation, scale}); }

  // Transform, in the world

  const Transform& World() const;
  Vec3 Position() const { return World().position; }
  Quat Rotation() const { return World().rotation; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 TransformPoint(Vec3 local) const { return World().Apply(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return World().ApplyInverse(world); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  /// About a world axis through its own position.
  void Rotate(float degrees, Vec3 axis) { SetRotation(glm::normalize(AngleAxis(degrees, axis) * Rotation())); }
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// Differs from its last reading when the world transform has been set since, here or above.
  std::uint32_t PoseRevision() const;

private:
  friend class SceneGraph;

  Object(std::string name, Object* parent);

  Component& Attach(std::unique_ptr<Component> component);
  void ForEachRunning(const std::function<void(Component&)>& call);
  std::unique_ptr<Object> Detach();
  void MarkMoved();
  void UpdateActivity();
  void PropagateActivity(std::vector<Component*>& affected);

  std::string _name;
  std::string _tag;
  Object* _parent;  // null only for the hidden root of a scene
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Transform _local;
  mutable Transform _world;
  mutable std::uint32_t _poseRevision = 0;
  mutable bool _moved = true;
  bool _active = true;
  bool _activeInHierarchy;
};

}  // namespace hn
