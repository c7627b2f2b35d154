#include <QPushButton>

#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

class CommandButtonBinding : public Binding {
 public:
  CommandButtonBinding(CommandButton& m, QWidget* parent, BindingHost& host)
      : Binding(m, new QPushButton(parent), host), m_(m), w_(static_cast<QPushButton*>(widget())) {
    w_->setAutoDefault(false);
    QObject::connect(w_, &QPushButton::clicked, w_, [this] {
      if (Ignored()) return;
      m_.Click();
      Touched();
    });
  }

 protected:
  void SyncKind() override {
    const QString text = ToQString(m_.caption);
    if (w_->text() != text) w_->setText(text);
    if (w_->isDefault() != m_.defaultButton) w_->setDefault(m_.defaultButton);
  }
  void SyncColours() override {}

 private:
  CommandButton& m_;
  QPushButton* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeCommandButtonBinding(CommandButton& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<CommandButtonBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
