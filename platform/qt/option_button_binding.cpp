#include <QAbstractButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/qt/binding_helpers.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

// An option button: a radio button, or a toggle button with its caption inside (the year
// buttons) when the model asks for the button style.
QAbstractButton* NewOptionWidget(const OptionButton& m, QWidget* parent) {
  if (m.buttonStyle) {
    auto* b = new QToolButton(parent);
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
  }
  return new QRadioButton(parent);
}

class OptionButtonBinding : public Binding {
 public:
  OptionButtonBinding(OptionButton& m, QWidget* parent, BindingHost& host)
      : Binding(m, NewOptionWidget(m, parent), host), m_(m), w_(static_cast<QAbstractButton*>(widget())) {
    // The model's groups decide which buttons exclude each other, not the Qt parents.
    w_->setAutoExclusive(false);
    QObject::connect(w_, &QAbstractButton::clicked, w_, [this] {
      if (Ignored()) return;
      m_.Click();
      Sync();
      Touched();
    });
  }

 protected:
  void SyncKind() override {
    applying_ = true;
    QString text = ToQString(m_.caption);
    if (!m_.buttonStyle) text = WrappedCaption(text, *w_, QStyle::SE_RadioButtonContents);
    if (w_->text() != text) w_->setText(text);
    if (w_->isChecked() != m_.value()) w_->setChecked(m_.value());
    applying_ = false;
  }
  QFont WantedFont() const override {
    QFont f = Binding::WantedFont();
    if (m_.highlighted) f.setBold(true);
    return f;
  }

 private:
  OptionButton& m_;
  QAbstractButton* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeOptionButtonBinding(OptionButton& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<OptionButtonBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
