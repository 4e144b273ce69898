#include "levels/props/small_props.h"

namespace hn {

void DestroyOverTime::OnFirstFrame() {
  CallLater("Deactivate", _time, [this] { Owner().SetActive(false); });
}

}  // namespace hn
