/*
 * Carries a panel model's caption, alignment, bevels and flood state over to the widget that
 * paints them. SyncKind compares the widget's present values with the model's and copies them all
 * when one differs. The widget's own fields serve as the record of what was last shown, so an
 * unchanged panel is not repainted.
 */
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

class PanelBinding : public Binding {
 public:
  PanelBinding(Panel& m, QWidget* parent, BindingHost& host)
      : Binding(m, new PanelWidget(parent), host), m_(m), w_(static_cast<PanelWidget*>(widget())) {}

 protected:
  void SyncKind() override {
    const QString caption = ToQString(m_.caption());
    const QColor flood = ToQColor(m_.floodColour);
    // A newly painted value belongs in both this comparison and the copies below; left out here,
    // its change alone would never show.
    if (w_->caption != caption || w_->alignment != m_.alignment || w_->bevelOuter != m_.bevelOuter ||
        w_->bevelInner != m_.bevelInner || w_->flood != m_.flood || w_->floodPercent != m_.floodPercent ||
        w_->floodShowPercent != m_.floodShowPercent || w_->floodColour != flood) {
      w_->caption = caption;
      w_->alignment = m_.alignment;
      w_->bevelOuter = m_.bevelOuter;
      w_->bevelInner = m_.bevelInner;
      w_->flood = m_.flood;
      w_->floodPercent = m_.floodPercent;
      w_->floodShowPercent = m_.floodShowPercent;
      w_->floodColour = flood;
      w_->update();
    }
  }

 private:
  Panel& m_;
  PanelWidget* w_;
};

}  // namespace

std::unique_ptr<Binding> MakePanelBinding(Panel& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<PanelBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
