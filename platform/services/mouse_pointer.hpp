#pragma once

namespace tarvex::platform {

// The mouse pointer over the whole program: the busy pointer while a search or a print job
// runs. Every SetBusy is followed by exactly one Restore, which brings back the pointer that
// showed before; BusyPointer keeps the pair together.
class MousePointerService {
 public:
  virtual ~MousePointerService() = default;
  virtual void SetBusy() = 0;
  virtual void Restore() = 0;
};

// The busy pointer for the life of a scope: restored on every way out, a return in the
// middle and an exception alike.
class BusyPointer {
 public:
  explicit BusyPointer(MousePointerService& pointer) : pointer_(pointer) { pointer_.SetBusy(); }
  ~BusyPointer() { pointer_.Restore(); }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  MousePointerService& pointer_;
};

}  // namespace tarvex::platform
