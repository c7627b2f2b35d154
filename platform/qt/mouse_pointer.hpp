#pragma once

#include "platform/services/mouse_pointer.hpp"

namespace tarvex::platform::qt {

// The busy pointer over every window of the program, as the application's override cursor;
// Restore takes back the last one set, so nested busy pointers unwind in order.
class QtMousePointer : public MousePointerService {
 public:
  void SetBusy() override;
  void Restore() override;
};

}  // namespace tarvex::platform::qt
