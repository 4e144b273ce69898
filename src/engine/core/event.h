#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace hn {

/// Listeners, called in the order they came. A listener may subscribe, unsubscribe or destroy the event.
template <class... Args>
class Event {
public:
  using Listener = std::function<void(Args...)>;

  /// For a listener that lives as long as the event does. Returns an id for `Unsubscribe`.
  int Subscribe(Listener listener) { return Add({.call = std::move(listener)}); }

  /// For a listener that ends with `owner`, an object or a component.
  int Subscribe(const Tracked& owner, Listener listener) {
    return Add({.call = std::move(listener), .owner = &owner, .owned = true});
  }

  void Unsubscribe(int id) {
    RemoveIf([id](const Entry& entry) { return entry.id == id; });
  }

  void Unsubscribe(const Tracked& owner) {
    RemoveIf([&](const Entry& entry) { return entry.owner.Get() == &owner; });
  }

  void Clear() {
    RemoveIf([](const Entry&) { return true; });
  }

  bool Empty() const { return _entries.empty(); }

  void operator()(Args... args) const {
    for (const auto entries = _entries; const auto& entry : entries) {
      if (entry->Alive()) entry->call(args...);
    }
  }

private:
  struct Entry {
    Listener call;
    Handle<const Tracked> owner;
    bool owned = false;
    bool removed = false;
    int id = 0;

    bool Alive() const { return !removed && (!owned || owner); }
  };

  int Add(Entry entry) {
    RemoveIf([](const Entry& old) { return !old.Alive(); });
    entry.id = ++_lastId;
    _entries.push_back(std::make_shared<Entry>(std::move(entry)));
    return _lastId;
  }

  template <class Test>
  void RemoveIf(Test test) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->removed = test(*entry); });
  }

  std::vector<std::shared_ptr<Entry>> _entries;
  int _lastId = 0;
};

}  // namespace hn
