#pragma once

#include <functional>
#include <vector>

#include "engine/render/image.h"
#include "engine/render/sun.h"

namespace hn {

class Camera;
class Drawable;
class Overlay;
class StaticBatch;

/// The run's drawing settings and all that wants to be drawn: `App().Get<Graphics>()`. It needs no GL.
class Graphics {
public:
  static constexpr int kQualityLevels = 4;

  /// 0 is low and 3 ultra.
  int QualityLevel() const { return _qualityLevel; }
  void SetQualityLevel(int level);

  /// How far from a perspective camera shadows reach, in metres. 0 turns them off for any camera.
  float shadowDistance = 26;
  /// Drawn after the cameras. Whoever sets it clears it.
  Overlay* overlay = nullptr;

  /// Has the camera drawn at the next frame that is really drawn, and hands over its picture.
  void Capture(Camera& camera, std::function<void(const Image&)> done);

  const std::vector<Drawable*>& Drawables() const { return _drawables; }
  const std::vector<Camera*>& Cameras() const { return _cameras; }
  Lighting SceneLighting() const;

private:
  friend class Camera;
  friend class Drawable;
  friend class Renderer;
  friend class StaticBatch;
  friend class Sun;

  struct CaptureRequest {
    Handle<Camera> camera;
    std::function<void(const Image&)> done;
  };

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  int _qualityLevel = kQualityLevels - 1;
  std::vector<Drawable*> _drawables;
  std::vector<StaticBatch*> _batches;
  std::vector<Camera*> _cameras;
  std::vector<Sun*> _suns;
  std::vector<CaptureRequest> _captures;
};

}  // namespace hn
