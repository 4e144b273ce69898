#pragma once

#include <list>
#include <map>
#include <utility>

#include "engine/scene/object.h"

namespace hn::sim {

/// Turns "these two meet in this step" into enter, stay and exit events, in the order the meetings began.
class Meetings {
public:
  enum class Kind { Contact, Trigger };

  struct Party {
    Object& object;
    /// Hears the events too, when it is another object.
    Object* body = nullptr;
  };

  explicit Meetings(Kind kind) : _kind(kind) {}

  /// `normal` points from `b` toward `a`.
  void Note(const Party& a, const Party& b, Vec3 point = {}, Vec3 normal = {}, float impulse = 0);
  /// Ends the step.
  void Report();

private:
  enum class Phase { Enter, Stay, Exit };
  using Key = std::pair<const Object*, const Object*>;

  struct Meeting {
    Key key;
    Handle<Object> objects[2];
    Handle<Object> bodies[2];
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float impulse = 0;
    int stepsApart = 0;
    bool reported = false;
  };

  void Tell(const Meeting& meeting, Phase phase) const;

  Kind _kind;
  std::list<Meeting> _meetings;
  std::map<Key, Meeting*> _byKey;
};

}  // namespace hn::sim
