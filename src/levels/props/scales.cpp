/*
 * Shows a weight by shifting the texture coordinates of four digit meshes. Contacts set the wanted
 * weight, and the frame update redraws only when it differs from the shown one.
 */
#include "levels/props/scales.h"

#include "engine/core/log.h"
#include "levels/delivery/paleta_dolna.h"

namespace hn {

std::array<int, 4> DisplayCells(int weight) {
  std::array<int, 4> cells{};
  // Fills from the units leftwards: 250 gives 0, 3, 6, 1, and 0 gives 0, 0, 0, 1. Of 12345 only
  // 2345 shows, and a negative weight reads as 0.
  for (int place = 3; place >= 0 && (weight > 0 || place == 3); --place, weight /= 10) {
    cells[place] = std::max(weight, 0) % 10 + 1;
  }
  return cells;
}

void Scales::OnFirstFrame() {
  for (size_t i = 0; i < _digits.size(); ++i) _startUvs[i] = _digits[i]->SharedMesh()->Uvs();
  Redraw();
}

void Scales::OnUpdate() {
  if (_finalWeight == _finalWeightCurrent) return;
  _finalWeight = _finalWeightCurrent;
  Redraw();
}

void Scales::Redraw() {
  _powerOffScreen->SetActive(_finalWeight == kPowerOff);
  if (_finalWeight == kPowerOff) return;
  const std::array<int, 4> cells = DisplayCells(_finalWeight);
  int placeValue = 1000;
  for (size_t i = 0; i < _digits.size(); ++i, placeValue /= 10) {
    if (cells[i] > 0) log::Info("Final = {}", (cells[i] - 1) * placeValue);
    // Starts from the first frame's coordinates, or the shifts would add up.
    std::vector<Vec2> uvs = _startUvs[i];
    for (Vec2& uv : uvs) uv.x += xOffset.at(cells[i]);
    _digits[i]->OwnMesh().SetUvs(uvs);
  }
}

void WeightScales::OnContactStay(const Contact& contact) {
  if (const auto* pallet = contact.other.Get<paletaDolna>()) _scales->SetCurrentWeight(pallet->_pb->_weight);
}

}  // namespace hn
