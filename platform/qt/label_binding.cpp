/*
 * Shows a Label of the model as a QLabel. The caption loses its access key marks and gets its line
 * breaks before it is compared with the shown text, and each property is set only when it differs.
 */
#include <QLabel>

#include "platform/qt/binding_helpers.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

class LabelBinding : public Binding {
 public:
  LabelBinding(Label& m, QWidget* parent, BindingHost& host)
      : Binding(m, new QLabel(parent), host), m_(m), w_(static_cast<QLabel*>(widget())) {
    // QLabel would otherwise guess the format, and a caption that looks like markup would be shown
    // as rich text.
    w_->setTextFormat(Qt::PlainText);
  }
  bool lightweight() const override { return true; }

 protected:
  void SyncKind() override {
    const QString text = WithLineBreaks(WithoutAccessKeys(m_.caption()));
    if (w_->text() != text) w_->setText(text);
    // Wrapping labels start at the top, as the runtime's do; single lines are centred.
    const Qt::Alignment horizontal = ToQtAlignment(m_.alignment) & Qt::AlignHorizontal_Mask;
    const Qt::Alignment wanted = horizontal | (m_.wordWrap ? Qt::AlignTop : Qt::AlignVCenter);
    if (w_->alignment() != wanted) w_->setAlignment(wanted);
    if (w_->wordWrap() != m_.wordWrap) w_->setWordWrap(m_.wordWrap);
    const int shape = m_.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame;
    if (w_->frameStyle() != shape) w_->setFrameStyle(shape);
  }
  void SyncColours() override {
    // A transparent label leaves its background unfilled, so what lies behind shows through; the
    // palette gets backColour either way.
    w_->setAutoFillBackground(!m_.transparent);
    SetColours(w_, {{QPalette::Window, ToQColor(m_.backColour)}, {QPalette::WindowText, ToQColor(m_.foreColour)}});
  }

 private:
  Label& m_;
  QLabel* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeLabelBinding(Label& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<LabelBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
