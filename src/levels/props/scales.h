#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace hn {

/// The cells of a digit strip that show `weight`, thousands first: 0 is blank, d + 1 the digit d.
std::array<int, 4> DisplayCells(int weight);

/// A display of four digits.
class Scales : public Component {
public:
  static constexpr int kPowerOff = -1;

  std::vector<float> xOffset;  ///< Of each cell in the digits' texture.
  std::array<Handle<MeshRenderer>, 4> _digits;
  Handle<Object> _powerOffScreen;
  int _finalWeight = 0;         ///< Shown.
  int _finalWeightCurrent = 0;  ///< To be shown.

  void SetCurrentWeight(int weight) { _finalWeightCurrent = weight; }

  void OnFirstFrame() override;
  void OnUpdate() override;

private:
  void Redraw();

  std::array<std::vector<Vec2>, 4> _startUvs;
};

/// A platform that shows the weight of the pallet on it.
class WeightScales : public Component {
public:
  Handle<Scales> _scales;

  void OnContactEnter(const Contact& contact) override { OnContactStay(contact); }
  void OnContactStay(const Contact& contact) override;
  void OnContactExit(const Contact&) override { _scales->SetCurrentWeight(0); }
};

}  // namespace hn
