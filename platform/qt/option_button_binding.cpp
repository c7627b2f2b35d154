#include <QAbstractButton>
#include <QMouseEvent>
#include <QRadioButton>
#include <QToolButton>

#include "platform/qt/binding_helpers.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

// The widget of an option notes a double click: Qt takes its second press for a press and
// clicks the button again on the release, where the desktop reports a click and a double
// click only (the form window raises the double click).
template <class B>
class OptionWidget : public B {
 public:
  OptionWidget(QWidget* parent, bool& doubleClicked) : B(parent), doubleClicked_(doubleClicked) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    doubleClicked_ = false;
    B::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    B::mouseDoubleClickEvent(event);  // a press for the button
    doubleClicked_ = true;
  }

 private:
  bool& doubleClicked_;
};

// An option button: a radio button, or a toggle button with its caption inside (the year
// buttons) when the model asks for the button style.
QAbstractButton* NewOptionWidget(const OptionButton& m, QWidget* parent, bool& doubleClicked) {
  if (m.buttonStyle) {
    auto* b = new OptionWidget<QToolButton>(parent, doubleClicked);
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
  }
  return new OptionWidget<QRadioButton>(parent, doubleClicked);
}

class OptionButtonBinding : public Binding {
 public:
  OptionButtonBinding(OptionButton& m, QWidget* parent, BindingHost& host)
      : Binding(m, NewOptionWidget(m, parent, doubleClicked_), host),
        m_(m),
        w_(static_cast<QAbstractButton*>(widget())) {
    // The model's groups decide which buttons exclude each other, not the Qt parents.
    w_->setAutoExclusive(false);
    QObject::connect(w_, &QAbstractButton::clicked, w_, [this] {
      if (Ignored() || doubleClicked_) return;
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
  // Set by the widget from the second press of a double click until the next press.
  bool doubleClicked_ = false;
  OptionButton& m_;
  QAbstractButton* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeOptionButtonBinding(OptionButton& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<OptionButtonBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
