/*
 * Shows an Image of the model in a frameless PictureWidget marked as not opaque; a changed picture
 * or stretch setting leads to a repaint, and colours are left alone.
 */
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

class ImageBinding : public Binding {
 public:
  ImageBinding(Image& m, QWidget* parent, BindingHost& host)
      : Binding(m, new PictureWidget(parent), host), m_(m), w_(static_cast<PictureWidget*>(widget())) {
    w_->opaque = false;
    w_->setFrameStyle(QFrame::NoFrame);
  }
  bool lightweight() const override { return true; }

 protected:
  void SyncKind() override {
    if (m_.picture() != picture_) {
      picture_ = m_.picture();
      w_->picture = LoadPicture(picture_);
      w_->update();
    }
    if (w_->stretch != m_.stretch) {
      w_->stretch = m_.stretch;
      w_->update();
    }
  }
  void SyncColours() override {}

 private:
  Image& m_;
  PictureWidget* w_;
  // The string last handed to LoadPicture. It is stored before loading, so the same picture is not
  // loaded again at each sync, whatever came of it.
  std::string picture_;
};

}  // namespace

std::unique_ptr<Binding> MakeImageBinding(Image& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<ImageBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
