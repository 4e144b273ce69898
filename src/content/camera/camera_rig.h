#pragma once

namespace hn {

class UICameraRotateDrag;

/// Adds a level's "MainCamera", the rig that carries it and the rig's touch area to the scene that is being built.
/// The camera starts out looking along `yaw`: 45 is towards +x and +z, and shows "Walls45".
UICameraRotateDrag& AddCameraRig(float yaw = 45);

}  // namespace hn
