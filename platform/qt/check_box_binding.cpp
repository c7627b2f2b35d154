#include <QCheckBox>

#include "platform/qt/binding_helpers.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

class CheckBoxBinding : public Binding {
 public:
  CheckBoxBinding(CheckBox& m, QWidget* parent, BindingHost& host)
      : Binding(m, new QCheckBox(parent), host), m_(m), w_(static_cast<QCheckBox*>(widget())) {
    QObject::connect(w_, &QCheckBox::clicked, w_, [this] {
      if (Ignored()) return;
      m_.Click();
      Sync();  // Qt toggled the box itself; the model decides what it shows
      Touched();
    });
  }

 protected:
  void SyncKind() override {
    applying_ = true;
    const QString text = WrappedCaption(WithLineBreaks(ToQString(m_.caption)), *w_, QStyle::SE_CheckBoxContents);
    if (w_->text() != text) w_->setText(text);
    const Qt::CheckState state = m_.value() == 1 ? Qt::Checked : m_.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
    if (w_->checkState() != state) w_->setCheckState(state);
    applying_ = false;
  }

 private:
  CheckBox& m_;
  QCheckBox* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeCheckBoxBinding(CheckBox& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<CheckBoxBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
