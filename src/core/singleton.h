#pragma once

#include <mutex>

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/application.h"

namespace hn {

/// Base of the managers that are reached through their class. A manager that overrides the quit or destroy handler
/// calls the base's, unless its accessor is to keep answering.
template <class T>
class Singleton : public Component {
public:
  /// The one live `T`: the known one, else the first in the scenes, else a new one that survives scene loads. Null
  /// once the application quits or an instance has been destroyed.
  static T* Instance() {
    Statics& statics = App().Get<Statics>();
    if (statics.m_ShuttingDown) {
      log::Warn("[Singleton] Instance '{}' already destroyed. Returning null.", TypeName(typeid(T)));
      return nullptr;
    }
    const std::scoped_lock lock(statics.m_Lock);
    if (!statics.m_Instance) statics.m_Instance = Scenes().FindComponent<T>();
    if (!statics.m_Instance) {
      Scenes().BuildNow([&] {
        Object& object = Scenes().CreateObject(TypeName(typeid(T)) + " (Singleton)");
        object.SurviveSceneLoads();
        statics.m_Instance = object.Add<T>();
      });
    }
    return statics.m_Instance;
  }

  void OnApplicationQuit() override { App().Get<Statics>().m_ShuttingDown = true; }
  void OnDestroy() override { App().Get<Statics>().m_ShuttingDown = true; }

private:
  struct Statics {
    bool m_ShuttingDown = false;
    std::recursive_mutex m_Lock;
    Handle<T> m_Instance;
  };
};

}  // namespace hn
