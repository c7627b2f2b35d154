/*
 * Brings a picture box's border, picture and canvas drawing from the model to its widget. SyncKind
 * remembers the last picture name and canvas revision, so loading and copying happen only after a
 * change. With autoSize the flow also runs back, from the loaded picture's size to the model.
 */
#include "platform/qt/binding_helpers.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

class PictureBoxBinding : public Binding {
 public:
  PictureBoxBinding(PictureBox& m, QWidget* parent, BindingHost& host)
      : Binding(m, new PictureWidget(parent), host), m_(m), w_(static_cast<PictureWidget*>(widget())) {}

 protected:
  void SyncKind() override {
    const int shape = m_.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame;
    if (w_->frameStyle() != shape) w_->setFrameStyle(shape);
    // The name alone decides: new content under the same name is not loaded again.
    if (m_.picture() != picture_) {
      picture_ = m_.picture();
      w_->picture = LoadPicture(picture_);
      w_->update();
    }
    if (m_.canvas.revision() != drawn_) {
      drawn_ = m_.canvas.revision();
      w_->drawing = m_.canvas.ops();
      w_->update();
    }
    // A box sized to its picture takes the picture's size in twips (plus its border).
    if (m_.autoSize && !w_->picture.isNull()) {
      // The frame counts on both sides, so its style must be set before this: a 100 pixel picture
      // with a 1 pixel frame gives 102 pixels, 1530 twips at 96 dpi.
      const int frame = 2 * w_->frameWidth();
      const int width = static_cast<int>(Twips(w_->picture.width() + frame));
      const int height = static_cast<int>(Twips(w_->picture.height() + frame));
      // Moves only on a difference, so a box already at its size is left alone at the next sync.
      if (m_.width != width || m_.height != height) m_.Move(m_.left, m_.top, width, height);
    }
  }
  void SyncColours() override {
    w_->setAutoFillBackground(false);
    SetColours(w_, {{QPalette::Window, ToQColor(m_.backColour)}, {QPalette::WindowText, ToQColor(m_.foreColour)}});
  }

 private:
  PictureBox& m_;
  PictureWidget* w_;
  std::string picture_;
  uint64_t drawn_ = 0;  // the canvas revision shown
};

}  // namespace

std::unique_ptr<Binding> MakePictureBoxBinding(PictureBox& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<PictureBoxBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
