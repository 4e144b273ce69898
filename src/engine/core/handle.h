#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace hn {

/// Something that handles can point at. It borrows a generation counter, which moves on when it expires.
class Tracked {
public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

protected:
  Tracked();
  virtual ~Tracked() { Expire(); }

  /// Empties every handle to this.
  void Expire();

private:
  template <class T>
  friend class Handle;

  std::uint32_t* _generation;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);

/// A reference that reads as empty once its target is destroyed. `T` is a `Tracked` class, or an interface that one
/// implements. Going through an empty handle throws, which the frame loop reports as a fault.
template <class T>
class Handle {
public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U* target) : _target(target) {
    const Tracked* tracked = dynamic_cast<const Tracked*>(target);
    _slot = tracked ? tracked->_generation : nullptr;
    _generation = _slot ? *_slot : 0;
  }

  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(U& target) : Handle(&target) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

  T* Get() const { return _slot && *_slot == _generation ? _target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }

  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyHandle(typeid(Handle));
    return target;
  }

private:
  T* _target = nullptr;
  const std::uint32_t* _slot = nullptr;
  std::uint32_t _generation = 0;
};

}  // namespace hn
