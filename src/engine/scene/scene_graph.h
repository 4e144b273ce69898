#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace hn {

/// Fills a scene by calling `Scenes().CreateObject`.
using SceneBuilder = std::function<void()>;

/// Fills a new object, which already has its parent and its pose. It may rename the object.
using Template = std::function<void(Object& root)>;

/// Gives the template of a resource path, or an empty one for a path that is not its own. May throw `ContentError`.
using TemplateSource = std::function<Template(std::string_view path)>;

/// The loaded scenes and their objects: `Scenes()`.
class SceneGraph {
public:
  SceneGraph();
  ~SceneGraph();

  void Register(std::string name, SceneBuilder builder);
  bool Exists(std::string_view name) const { return _builders.contains(name); }

  /// Replaces all loaded scenes at the end of the frame. What the new scene's components instantiate or add on
  /// creation stands too before anything has its first frame.
  void Load(std::string name);
  /// Adds a scene to the loaded ones at the end of the frame.
  void LoadAdditive(std::string name);
  bool IsLoaded(std::string_view name) const;
  /// The scene that `Load` loaded last.
  const std::string& ActiveName() const { return _scenes.front()->Name(); }

  /// After a scene's components have heard of their creation.
  Event<const std::string&> sceneLoaded;
  /// A scene was unknown or its builder threw: its name and the reason, which is also logged. It is left empty.
  Event<const std::string&, const std::string&> sceneFailed;

  void AddTemplateSource(TemplateSource source) { _templateSources.push_back(std::move(source)); }
  /// Empty when no source knows the path.
  Template LoadTemplate(std::string_view path) const;
  /// At a world pose. If the template throws, nothing of it stays.
  Object& Instantiate(const Template& source, Vec3 position = Vec3(0), Quat rotation = kNoRotation,
                      Object* parent = nullptr);

  /// At the top of the scene that is being built, else of the active one.
  Object& CreateObject(std::string name);

  /// Components added inside `build` hear of their creation when the outermost `Build` ends. Scene builders and
  /// templates run in one. Outside of any, a component hears of it inside `Object::Add`.
  void Build(const std::function<void()>& build);
  /// The same, but they hear of it when this call ends, even inside another.
  void BuildNow(const std::function<void()>& build);

  // These see active objects only.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;
  Object* FindIf(const std::function<bool(Object&)>& test, Search search = Search::ActiveOnly) const;

  template <class T>
  T* FindComponent(Search search = Search::ActiveOnly) const {
    Object* found = FindIf([](Object& object) { return object.Get<T>() != nullptr; }, search);
    return found ? found->Get<T>() : nullptr;
  }

  /// The `T` on the object of that name.
  template <class T>
  T* FindComponent(std::string_view name) const {
    Object* found = Find(name);
    return found ? found->Get<T>() : nullptr;
  }

  template <class T>
  std::vector<T*> FindComponents(Search search = Search::ActiveOnly) const {
    std::vector<T*> all;
    for (Object* root : Roots()) {
      for (T* component : root->GetAllInChildren<T>(search)) all.push_back(component);
    }
    return all;
  }

private:
  friend class Application;
  friend class Component;
  friend class Object;

  using Components = std::vector<Handle<Component>>;

  std::vector<Object*> Roots() const;
  void Admit(Component& component);
  void RunFirstFrames();
  void RunFixedSteps() { RunTurn(_fixedSteppers, Component::kFixedStepTurn, &Component::OnFixedStep); }
  void RunUpdates() { RunTurn(_updaters, Component::kUpdateTurn, &Component::OnUpdate); }
  void RunLateUpdates() { RunTurn(_lateUpdaters, Component::kLateUpdateTurn, &Component::OnLateUpdate); }
  static void RunTurn(Components& list, Component::Turn turn, void (Component::*callback)());
  void DestroyDoomed();
  void ChangeScenes();
  void BuildScene(const std::string& name);
  void Clear();
  /// Sends the last callbacks to everything in and below `roots`, and empties their handles.
  static void Retire(const std::vector<Object*>& roots);

  std::map<std::string, SceneBuilder, std::less<>> _builders;
  std::vector<TemplateSource> _templateSources;

  // Each scene hangs below a hidden root object that bears its name. The active scene is the first.
  std::unique_ptr<Object> _persistent;
  std::vector<std::unique_ptr<Object>> _scenes;
  Object* _sceneBeingBuilt = nullptr;
  std::optional<std::string> _nextScene;
  std::vector<std::string> _nextAdditions;

  Components* _underConstruction = nullptr;
  Components _awaitingFirstFrame;
  Components _fixedSteppers;
  Components _updaters;
  Components _lateUpdaters;
  std::vector<Handle<Object>> _doomed;
};

}  // namespace hn
