#pragma once

#include "engine/scene/object.h"

namespace hn {

class LineRenderer;

/// A steering trajectory line: draws a curve over three points with its object's line renderer, the stronger the
/// more it bends.
class LinesRender : public Component {
public:
  Handle<Object> p0;
  Handle<Object> p1;
  Handle<Object> p2;
  float alpha = 0.3f;

  void OnCreate() override;
  void OnUpdate() override;

private:
  Handle<LineRenderer> _line;
};

}  // namespace hn
