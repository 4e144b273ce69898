#pragma once

#include "engine/input/controls.h"
#include "engine/scene/object.h"

// Components for an object with a camera.
namespace hn {

/// Has its camera draw without shadows, which spares a small window a shadow pass of its own.
class DisableCameraShadows : public Component {
public:
  void OnCreate() override;

private:
  float _shadowDistance = 0;
};

/// For making backgrounds: on a key, writes its camera's picture to Backgrounds/N.png in the data folder.
class CameraScreenshot : public Component {
public:
  explicit CameraScreenshot(Key key) : _key(key) {}

  void OnUpdate() override;

private:
  Key _key;
  int _fileCounter = 0;
};

}  // namespace hn
