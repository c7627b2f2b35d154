#include <QToolButton>
#include <algorithm>

#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/pictures.hpp"

namespace tarvex::platform::qt {

namespace {

class ToolbarButtonBinding : public Binding {
 public:
  ToolbarButtonBinding(ToolbarButton& m, QWidget* parent, BindingHost& host)
      : Binding(m, new QToolButton(parent), host), m_(m), w_(static_cast<QToolButton*>(widget())) {
    w_->setCheckable(true);
    w_->setAutoRaise(false);
    QObject::connect(w_, &QToolButton::clicked, w_, [this] {
      if (Ignored()) return;
      m_.SetValue(!m_.value());  // pressed; its action usually releases it again
      Sync();
      Touched();
    });
  }

 protected:
  void SyncKind() override {
    applying_ = true;
    const QString text = ToQString(m_.caption);
    if (w_->text() != text) w_->setText(text);
    if (m_.picture != picture_) {
      picture_ = m_.picture;
      const QIcon icon = PictureIcon(picture_);
      w_->setIcon(icon);
      w_->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    }
    // The picture fills the button but for its frame, so it grows with the enlarged window.
    const int seite = std::max(16, std::min(w_->width(), w_->height()) - 6);
    if (w_->iconSize() != QSize(seite, seite)) w_->setIconSize(QSize(seite, seite));
    if (w_->isChecked() != m_.value()) w_->setChecked(m_.value());
    applying_ = false;
  }
  void SyncColours() override {}

 private:
  ToolbarButton& m_;
  QToolButton* w_;
  std::string picture_ = "\x01";  // nothing loaded yet
};

}  // namespace

std::unique_ptr<Binding> MakeToolbarButtonBinding(ToolbarButton& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<ToolbarButtonBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
