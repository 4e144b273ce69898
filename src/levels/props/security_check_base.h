#pragma once

#include "engine/scene/object.h"

namespace hn {

/// A gate whose monitor shows that it is scanning a pallet.
class SecurityCheckBase : public Component {
public:
  Handle<Object> _monitorIdle;
  Handle<Object> _monitorProcessing;
  Handle<Object> _monitorError;
  bool _isTouching = false;

  void SetIdle() { Show(_monitorIdle); }
  void SetProcessing() { Show(_monitorProcessing); }
  void SetError() { Show(_monitorError); }

  void OnTriggerEnter(Object& other) override;
  void OnTriggerStay(Object& other) override;
  void OnTriggerExit(Object& other) override;

private:
  void Show(const Object* shown);
};

}  // namespace hn
