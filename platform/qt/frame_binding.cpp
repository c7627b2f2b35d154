/*
 * Shows a Frame of the model as a FrameWidget: each sync copies caption and border into the
 * widget's own fields and asks for a repaint only when one of them differs, so a sync that finds
 * nothing new costs no painting.
 */
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

class FrameBinding : public Binding {
 public:
  FrameBinding(Frame& m, QWidget* parent, BindingHost& host)
      : Binding(m, new FrameWidget(parent), host), m_(m), w_(static_cast<FrameWidget*>(widget())) {}

 protected:
  void SyncKind() override {
    const QString caption = ToQString(m_.caption);
    if (w_->caption != caption || w_->border != m_.border) {
      w_->caption = caption;
      w_->border = m_.border;
      w_->update();
    }
  }

 private:
  Frame& m_;
  FrameWidget* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeFrameBinding(Frame& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<FrameBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
