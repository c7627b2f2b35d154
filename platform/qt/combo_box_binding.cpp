#include <QComboBox>
#include <QLineEdit>

#include "platform/qt/binding_helpers.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

class ComboBoxBinding : public Binding {
 public:
  ComboBoxBinding(ComboBox& m, QWidget* parent, BindingHost& host)
      : Binding(m, new QComboBox(parent), host), m_(m), w_(static_cast<QComboBox*>(widget())) {
    w_->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(w_, &QComboBox::activated, w_, [this](int index) {
      if (Ignored()) return;
      m_.SetListIndex(index);
      Touched();
    });
    SetEditable(m.style == ComboBox::Style::DropDownCombo);
  }
  QWidget* inputWidget() const override { return w_->lineEdit(); }

  // An edit field of a number selects its whole value, where the editor would select only the
  // digits on one side of the decimal comma; the editor never sees the click.
  bool HandleDoubleClick() override {
    if (!w_->isEditable() || !m_.holdsNumber) return false;
    w_->lineEdit()->selectAll();
    return true;
  }

 protected:
  void SyncKind() override {
    applying_ = true;
    SetEditable(m_.style == ComboBox::Style::DropDownCombo);
    QStringList items;
    for (const std::string& item : m_.items()) items << ToQString(item);
    QStringList shown;
    for (int i = 0; i < w_->count(); ++i) shown << w_->itemText(i);
    if (shown != items) {
      w_->clear();
      w_->addItems(items);
    }
    if (w_->currentIndex() != m_.listIndex()) w_->setCurrentIndex(m_.listIndex());
    if (w_->isEditable() && w_->currentText() != ToQString(m_.text())) w_->setEditText(ToQString(m_.text()));
    applying_ = false;
  }
  void SyncColours() override {
    SetColours(w_, {{QPalette::Base, ToQColor(m_.backColour)}, {QPalette::Text, ToQColor(m_.foreColour)}});
  }

 private:
  void SetEditable(bool editable) {
    if (w_->isEditable() == editable) return;
    w_->setEditable(editable);
    if (editable) {
      QObject::connect(w_->lineEdit(), &QLineEdit::textEdited, w_, [this](const QString& text) {
        if (Ignored()) return;
        m_.SetText(ToStd(text));
        Touched();
      });
    }
  }

  ComboBox& m_;
  QComboBox* w_;
};

}  // namespace

std::unique_ptr<Binding> MakeComboBoxBinding(ComboBox& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<ComboBoxBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
