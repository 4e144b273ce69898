#pragma once

#include <map>
#include <vector>

#include "engine/input/input_action.h"

namespace hn {

/// The receivers of one action map. A receiver has a handler for each action, which hears all three of its events.
template <class Receiver>
class InputMapReceivers {
public:
  using Handler = void (Receiver::*)(const InputAction&);

  explicit InputMapReceivers(InputActionMap& map) : _map(map) {}

  InputActionMap& Map() const { return _map; }

  /// Names the handler of an action. Throws when the map has no such action.
  InputAction& Bind(std::string_view actionName, Handler handler) {
    return *_handlers.emplace_back(_map.FindAction(actionName, true), handler).first;
  }

  void Add(Receiver* receiver) {
    if (!receiver || _subscriptions.contains(receiver)) return;
    for (const auto& [action, handler] : _handlers) {
      for (auto* event : {&action->started, &action->performed, &action->canceled}) {
        _subscriptions.emplace(receiver, std::pair(event, event->Subscribe(std::bind_front(handler, receiver))));
      }
    }
  }

  void Remove(Receiver* receiver) {
    while (const auto node = _subscriptions.extract(receiver)) node.mapped().first->Unsubscribe(node.mapped().second);
  }

  void Clear() {
    while (!_subscriptions.empty()) Remove(_subscriptions.begin()->first);
  }

private:
  InputActionMap& _map;
  std::vector<std::pair<InputAction*, Handler>> _handlers;
  std::multimap<Receiver*, std::pair<Event<const InputAction&>*, int>> _subscriptions;
};

/// Base of the small values through which a game reaches one of its maps.
template <class Receiver>
class InputMapView {
public:
  explicit InputMapView(InputMapReceivers<Receiver>& receivers) : _receivers(&receivers) {}

  InputActionMap& Get() const { return _receivers->Map(); }
  operator InputActionMap&() const { return Get(); }
  void Enable() const { Get().Enable(); }
  void Disable() const { Get().Disable(); }
  bool enabled() const { return Get().enabled(); }

  void AddCallbacks(Receiver* receiver) const { _receivers->Add(receiver); }
  void RemoveCallbacks(Receiver* receiver) const { _receivers->Remove(receiver); }
  /// In place of all others; null leaves none.
  void SetCallbacks(Receiver* receiver) const {
    _receivers->Clear();
    _receivers->Add(receiver);
  }

private:
  InputMapReceivers<Receiver>* _receivers;
};

}  // namespace hn
