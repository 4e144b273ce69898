/*
 * Holds the loaded scenes as trees of objects and takes components through their life. A new
 * component is collected by the running build or refreshed at once; after its first frame it joins
 * the lists that the turns of each frame walk. Scene loads and doomed objects are only noted at
 * first, and ChangeScenes and DestroyDoomed carry them out later. Both go through Retire, whose
 * passes keep handles usable until the last callback has run.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/scheduler.h"

namespace hn {

// An unnamed scene stands from the start, because CreateObject and ActiveName read the front of
// the list without a check.
SceneGraph::SceneGraph() : _persistent(new Object("", nullptr)) { _scenes.emplace_back(new Object("", nullptr)); }

SceneGraph::~SceneGraph() = default;

void SceneGraph::Register(std::string name, SceneBuilder builder) { _builders[std::move(name)] = std::move(builder); }

void SceneGraph::Load(std::string name) {
  _nextScene = std::move(name);
  // Drops the additions asked for so far: after Load A, LoadAdditive B, Load C, only C is loaded.
  _nextAdditions.clear();
}

void SceneGraph::LoadAdditive(std::string name) { _nextAdditions.push_back(std::move(name)); }

// Looks at the standing scenes, so a requested name counts only once ChangeScenes has run. A scene
// that failed to build counts too, since its root stays in the list.
bool SceneGraph::IsLoaded(std::string_view name) const {
  return std::ranges::any_of(_scenes, [&](const auto& scene) { return scene->Name() == name; });
}

Template SceneGraph::LoadTemplate(std::string_view path) const {
  for (const TemplateSource& source : _templateSources) {
    if (Template found = source(path)) return found;
  }
  return {};
}

Object& SceneGraph::Instantiate(const Template& source, Vec3 position, Quat rotation, Object* parent) {
  Object& root = parent ? parent->AddChild("Instance") : CreateObject("Instance");
  root.SetPose(position, rotation);
  try {
    Build([&] { source(root); });
  } catch (...) {
    // Switched off at once, because the object itself stays until DestroyDoomed removes it.
    root.SetActive(false);
    root.Destroy();
    throw;
  }
  return root;
}

Object& SceneGraph::CreateObject(std::string name) {
  return (_sceneBeingBuilt ? *_sceneBeingBuilt : *_scenes.front()).AddChild(std::move(name));
}

void SceneGraph::Build(const std::function<void()>& build) { _underConstruction ? build() : BuildNow(build); }

void SceneGraph::BuildNow(const std::function<void()>& build) {
  Components built;
  Components* const outer = std::exchange(_underConstruction, &built);
  try {
    build();
  } catch (...) {
    _underConstruction = outer;
    throw;
  }
  // Null during the refreshes, so a component added by a creation callback is admitted at once and
  // does not grow the list being walked here.
  _underConstruction = nullptr;
  for (Component* component : built) component->_underConstruction = false;
  for (Component* component : built) component->Refresh();
  _underConstruction = outer;
}

void SceneGraph::Admit(Component& component) {
  if (_underConstruction) {
    _underConstruction->emplace_back(component);
  } else {
    component._underConstruction = false;
    component.Refresh();
  }
}

std::vector<Object*> SceneGraph::Roots() const {
  std::vector<Object*> roots{_persistent.get()};
  for (const auto& scene : _scenes) roots.push_back(scene.get());
  return roots;
}

Object* SceneGraph::Find(std::string_view name) const {
  return FindIf([&](Object& object) { return object.Name() == name; });
}

Object* SceneGraph::FindWithTag(std::string_view tag) const {
  return FindIf([&](Object& object) { return object.HasTag(tag); });
}

// Starts below the hidden roots, so they never match. Persistent objects come first, then the
// scenes in load order.
Object* SceneGraph::FindIf(const std::function<bool(Object&)>& test, Search search) const {
  for (Object* root : Roots()) {
    for (const auto& top : root->_children) {
      if (search == Search::ActiveOnly && !top->IsActive()) continue;
      if (Object* found = top->FindIf(test, search)) return found;
    }
  }
  return nullptr;
}

void SceneGraph::RunFirstFrames() {
  // A first frame may switch on more components. They join the queue in their place.
  Components queue;
  for (std::size_t next = 0; next < queue.size() || !_awaitingFirstFrame.empty();) {
    if (!_awaitingFirstFrame.empty()) {
      std::ranges::copy_if(std::exchange(_awaitingFirstFrame, {}), std::back_inserter(queue), &Handle<Component>::Get);
      // Sorts only the part not yet served. With 0 done and 5 and 9 waiting, a newcomer of order 3
      // runs before 5. Equal orders keep their sequence.
      std::stable_sort(queue.begin() + next, queue.end(),
                       [](const auto& a, const auto& b) { return a->StartOrder() < b->StartOrder(); });
      continue;
    }
    Component& component = *queue[next++];
    // Marked as started before the callback, so a second entry is skipped. A component that is not
    // running stays unstarted.
    if (!component._running || std::exchange(component._started, true)) continue;
    App().Guard([&] { component.OnFirstFrame(); });
    for (Components* list : {&_fixedSteppers, &_updaters, &_lateUpdaters}) list->emplace_back(component);
  }
}

void SceneGraph::RunTurn(Components& list, Component::Turn turn, void (Component::*callback)()) {
  // The test itself runs the callback and reads the turn bit afterwards, so a callback that sets
  // the bit takes its component off the list in the same pass. A paused component without the bit
  // keeps its place.
  std::erase_if(list, [&](Component* component) {
    if (!component) return true;
    if (component->_running) App().Guard([&] { (component->*callback)(); });
    return (component->_skippedTurns & turn) != 0;
  });
}

void SceneGraph::Retire(const std::vector<Object*>& roots) {
  std::vector<Component*> components;
  for (Object* root : roots) {
    for (Component* component : root->GetAllInChildren<Component>(Search::All)) components.push_back(component);
  }
  // Finished for the whole group before the first OnDestroy, so those callbacks find every
  // component of the group marked as destroyed.
  for (Component* component : components) {
    component->_destroyed = true;
    component->StopRoutines();
    component->Refresh();
  }
  for (Component* component : components) {
    if (component->_created) App().Guard([&] { component->OnDestroy(); });
  }
  App().Get<Scheduler>().Sweep();

  // Returning false makes FindIf walk the whole tree.
  const auto expire = [](Object& object) {
    for (const auto& component : object._components) component->Expire();
    object.Expire();
    return false;
  };
  for (Object* root : roots) root->FindIf(expire, Search::All);
}

void SceneGraph::DestroyDoomed() {
  // Repeated because OnDestroy may doom more objects. One that already went down with its parent
  // has an empty handle and is skipped.
  while (!_doomed.empty()) {
    for (Object* object : std::exchange(_doomed, {})) {
      if (!object) continue;
      Retire({object});
      object->Detach();
    }
  }
}

void SceneGraph::ChangeScenes() {
  if (auto name = std::exchange(_nextScene, std::nullopt)) {
    const std::vector<Object*> roots = Roots();
    // Leaves out the first root, which is the persistent one.
    Retire({roots.begin() + 1, roots.end()});
    // Kept until the list is whole again, so that there is always an active scene.
    auto old = std::exchange(_scenes, {});
    _scenes.emplace_back(new Object(*name, nullptr));
    old.clear();
    BuildScene(*name);
  }
  // A Load made while building ends the loop, and additions made after it wait for the next call.
  while (!_nextScene && !_nextAdditions.empty()) {
    const std::string name = _nextAdditions.front();
    _nextAdditions.erase(_nextAdditions.begin());
    _scenes.emplace_back(new Object(name, nullptr));
    BuildScene(name);
  }
}

void SceneGraph::BuildScene(const std::string& name) {
  Object& scene = *_scenes.back();
  try {
    if (!Exists(name)) throw ContentError(name, "there is no such scene");
    BuildNow([&] {
      _sceneBeingBuilt = &scene;
      _builders.at(name)();
      // Reset before BuildNow refreshes the components, so what their creation callbacks make with
      // CreateObject goes to the active scene, even while another scene is being added.
      _sceneBeingBuilt = nullptr;
    });
  } catch (const std::exception& error) {
    _sceneBeingBuilt = nullptr;
    log::Error("Scene \"{}\" failed to load: {}", name, error.what());
    for (Object* object : scene.Children()) object->Destroy();
    DestroyDoomed();
    App().Guard([&] { sceneFailed(name, error.what()); });
    return;
  }
  App().Guard([&] { sceneLoaded(name); });
}

void SceneGraph::Clear() {
  std::vector<Object*> roots = Roots();
  // Later scenes go first and the persistent objects last.
  std::ranges::reverse(roots);
  for (Object* root : roots) Retire({root});
  for (Object* root : roots) std::exchange(root->_children, {}).clear();
}

}  // namespace hn
