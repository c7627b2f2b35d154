#include "platform/qt/bindings.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextCursor>
#include <QToolButton>

#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/toolbar_button.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/widgets.hpp"

namespace tarvex::platform::qt {

namespace {

Qt::Alignment ToQtAlignment(Alignment a) {
  switch (a) {
    case Alignment::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Centre: break;
  }
  return Qt::AlignCenter;
}

// Sets palette colours only where they differ, so an unchanged sync causes no repaint.
void SetColours(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles) {
  QPalette palette = w->palette();
  bool differs = false;
  for (const auto& [role, colour] : roles) {
    if (palette.color(role) != colour) {
      palette.setColor(role, colour);
      differs = true;
    }
  }
  if (differs) w->setPalette(palette);
}

// The multi-line boxes keep CR LF line ends, as the runtime's do; Qt's editor uses LF.
QString ForEditor(const std::string& text) { return ToQString(text).remove(u'\r'); }
std::string FromEditor(const QString& text) {
  QString withCrLf = text;
  withCrLf.replace(u'\n', QStringLiteral("\r\n"));
  return ToStd(withCrLf);
}

// The caption of a check box or option button broken into lines that fit beside its
// indicator, as the runtime's buttons wrap theirs at blanks; a word wider than the room stays
// whole on its line.
QString WrappedCaption(const QString& caption, QAbstractButton& button, QStyle::SubElement contents) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = caption;
  const int room = button.style()->subElementRect(contents, &option, &button).width();
  const QFontMetrics metrics(button.font());
  QStringList lines;
  for (const QString& paragraph : caption.split(u'\n')) {
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
      const QString longer = line.isEmpty() ? word : line + u' ' + word;
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines.join(u'\n');
}

// ---------------------------------------------------------------------------------------

class GenericBinding : public Binding {
 public:
  using Binding::Binding;
};

class LabelBinding : public Binding {
 public:
  LabelBinding(Label& m, QWidget* parent, BindingHost& host)
      : Binding(m, new QLabel(parent), host), m_(m), w_(static_cast<QLabel*>(widget())) {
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
    w_->setAutoFillBackground(!m_.transparent);
    SetColours(w_, {{QPalette::Window, ToQColor(m_.backColour)}, {QPalette::WindowText, ToQColor(m_.foreColour)}});
  }

 private:
  Label& m_;
  QLabel* w_;
};

class PanelBinding : public Binding {
 public:
  PanelBinding(Panel& m, QWidget* parent, BindingHost& host)
      : Binding(m, new PanelWidget(parent), host), m_(m), w_(static_cast<PanelWidget*>(widget())) {}

 protected:
  void SyncKind() override {
    const QString caption = ToQString(m_.caption());
    const QColor flood = ToQColor(m_.floodColour);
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

class TextBoxBinding : public Binding {
 public:
  TextBoxBinding(TextBox& m, QWidget* parent, BindingHost& host)
      : Binding(m, m.multiLine ? static_cast<QWidget*>(new QPlainTextEdit(parent)) : new QLineEdit(parent), host),
        m_(m) {
    if (m.multiLine) {
      edit_ = static_cast<QPlainTextEdit*>(widget());
      QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
        if (Ignored()) return;
        m_.SetText(FromEditor(edit_->toPlainText()));
        TakeSelection();
        Touched();
      });
      QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, edit_, [this] {
        if (!Ignored()) TakeSelection();
      });
    } else {
      line_ = static_cast<QLineEdit*>(widget());
      QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) {
        if (Ignored()) return;
        m_.SetText(ToStd(text));
        TakeSelection();
        Touched();
      });
      QObject::connect(line_, &QLineEdit::cursorPositionChanged, line_, [this] {
        if (!Ignored()) TakeSelection();
      });
      QObject::connect(line_, &QLineEdit::selectionChanged, line_, [this] {
        if (!Ignored()) TakeSelection();
      });
    }
  }
  QWidget* inputWidget() const override { return edit_ ? edit_->viewport() : nullptr; }

  // A box with a key handler: each typed character is offered to it first. A refused key
  // (0) is dropped; a replaced one is typed instead; otherwise the editor inserts it and
  // the change reaches the model through the edit signals.
  bool HandleKey(QKeyEvent& event) override {
    if (!m_.onKeyPress) return false;
    int16_t code = 0;
    const QString text = event.text();
    if (event.key() == Qt::Key_Backspace) {
      code = 8;
    } else if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && line_) {
      code = 13;
    } else if (text.size() == 1 && text[0].isPrint()) {
      code = text[0].unicode() <= 255 ? static_cast<int16_t>(text[0].unicode()) : static_cast<int16_t>('?');
    } else {
      return false;
    }
    TakeSelection();
    const int16_t out = m_.KeyPress(code);
    Touched();
    if (out == 0) return true;
    if (out == code || code == 8 || code == 13) return false;
    const QString replacement(QChar(static_cast<char16_t>(static_cast<uint8_t>(out))));
    if (line_) {
      line_->insert(replacement);
      m_.SetText(ToStd(line_->text()));
    } else {
      edit_->insertPlainText(replacement);
    }
    TakeSelection();
    return true;
  }

  // The got-focus handler may select the whole text; a mouse click that gave the focus
  // would place the caret afterwards, so the selection is applied once more after it.
  void AfterFocus() override {
    ApplySelection();
    QTimer::singleShot(0, widget(), [this] {
      if (!detached_) ApplySelection();
    });
  }

  // The user's caret and selection, copied into the model before a key handler reads them.
  void TakeSelection() {
    if (line_) {
      if (line_->hasSelectedText()) {
        m_.selStart = line_->selectionStart();
        m_.selLength = static_cast<int>(line_->selectedText().size());
      } else {
        m_.selStart = line_->cursorPosition();
        m_.selLength = 0;
      }
    } else {
      const QTextCursor c = edit_->textCursor();
      m_.selStart = c.selectionStart();
      m_.selLength = c.selectionEnd() - c.selectionStart();
    }
    appliedStart_ = m_.selStart;
    appliedLength_ = m_.selLength;
  }

  // Writes the model's selection into the widget (after a handler selected the text).
  void ApplySelection() {
    const bool saved = applying_;
    applying_ = true;
    if (line_) {
      if (m_.selLength > 0) {
        line_->setSelection(m_.selStart, m_.selLength);
      } else {
        line_->setCursorPosition(m_.selStart);
      }
    } else {
      QTextCursor c = edit_->textCursor();
      const int length = static_cast<int>(edit_->toPlainText().size());
      c.setPosition(std::min(m_.selStart, length));
      c.setPosition(std::min(m_.selStart + m_.selLength, length), QTextCursor::KeepAnchor);
      edit_->setTextCursor(c);
    }
    appliedStart_ = m_.selStart;
    appliedLength_ = m_.selLength;
    applying_ = saved;
  }

 protected:
  void SyncKind() override {
    applying_ = true;
    bool textSet = false;
    if (line_) {
      const QString text = ToQString(m_.text());
      if (line_->text() != text) {
        line_->setText(text);
        textSet = true;
      }
      if (line_->isReadOnly() != m_.locked) line_->setReadOnly(m_.locked);
      const int maxLength = m_.maxLength > 0 ? m_.maxLength : 32767;
      if (line_->maxLength() != maxLength) line_->setMaxLength(maxLength);
      const QLineEdit::EchoMode echo = m_.passwordChar.empty() ? QLineEdit::Normal : QLineEdit::Password;
      if (line_->echoMode() != echo) line_->setEchoMode(echo);
      if (line_->alignment() != ToQtAlignment(m_.alignment)) line_->setAlignment(ToQtAlignment(m_.alignment));
    } else {
      const QString text = ForEditor(m_.text());
      if (edit_->toPlainText() != text) {
        edit_->setPlainText(text);
        textSet = true;
      }
      if (edit_->isReadOnly() != m_.locked) edit_->setReadOnly(m_.locked);
      const Qt::ScrollBarPolicy policy = m_.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
      if (edit_->verticalScrollBarPolicy() != policy) edit_->setVerticalScrollBarPolicy(policy);
    }
    applying_ = false;
    if (textSet || m_.selStart != appliedStart_ || m_.selLength != appliedLength_) ApplySelection();
  }
  void SyncColours() override {
    SetColours(widget(), {{QPalette::Base, ToQColor(m_.backColour)}, {QPalette::Text, ToQColor(m_.foreColour)}});
  }

 private:
  TextBox& m_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* edit_ = nullptr;
  int appliedStart_ = -1, appliedLength_ = -1;
};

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

class ScrollBarBinding : public Binding {
 public:
  ScrollBarBinding(ScrollBar& m, QWidget* parent, BindingHost& host)
      : Binding(m, new QScrollBar(parent), host), m_(m), w_(static_cast<QScrollBar*>(widget())) {
    // Each position of a dragged thumb raises scroll (with or without tracking); change
    // follows when the thumb is let go.
    QObject::connect(w_, &QScrollBar::sliderMoved, w_, [this](int value) {
      if (Ignored()) return;
      m_.Drag(static_cast<int16_t>(value));
      Touched();
    });
    QObject::connect(w_, &QScrollBar::valueChanged, w_, [this](int value) {
      if (Ignored() || w_->isSliderDown()) return;
      m_.SetValue(static_cast<int16_t>(value));
      Touched();
    });
    QObject::connect(w_, &QScrollBar::sliderReleased, w_, [this] {
      if (Ignored()) return;
      m_.EndDrag();
      Touched();
    });
  }

 protected:
  void SyncKind() override {
    applying_ = true;
    const Qt::Orientation orientation = m_.vertical() ? Qt::Vertical : Qt::Horizontal;
    if (w_->orientation() != orientation) w_->setOrientation(orientation);
    // "30000 at the top": a range given high to low shows its first value at the top (or
    // left), so the bar runs the other way round.
    const bool reversed = m_.min() > m_.max();
    const int low = std::min(m_.min(), m_.max());
    const int high = std::max(m_.min(), m_.max());
    if (w_->minimum() != low || w_->maximum() != high) w_->setRange(low, high);
    if (w_->invertedAppearance() != reversed) {
      w_->setInvertedAppearance(reversed);
      w_->setInvertedControls(reversed);
    }
    if (w_->singleStep() != m_.smallChange) w_->setSingleStep(m_.smallChange);
    if (w_->pageStep() != m_.largeChange) w_->setPageStep(m_.largeChange);
    if (w_->value() != m_.value()) w_->setValue(m_.value());
    applying_ = false;
  }
  void SyncColours() override {}

 private:
  ScrollBar& m_;
  QScrollBar* w_;
};

class FrameBinding : public Binding {
 public:
  FrameBinding(Frame& m, QWidget* parent, BindingHost& host)
      : Binding(m, new FrameWidget(parent), host), m_(m), w_(static_cast<FrameWidget*>(widget())) {}

 protected:
  void SyncKind() override {
    const QString caption = ToQString(m_.caption);
    if (w_->caption != caption) {
      w_->caption = caption;
      w_->update();
    }
  }

 private:
  Frame& m_;
  FrameWidget* w_;
};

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

class ShapeBinding : public Binding {
 public:
  ShapeBinding(Shape& m, QWidget* parent, BindingHost& host)
      : Binding(m, new ShapeWidget(parent), host), m_(m), w_(static_cast<ShapeWidget*>(widget())) {}
  bool lightweight() const override { return true; }

 protected:
  void SyncKind() override {
    const QColor fill = ToQColor(m_.backColour);
    const QColor border = ToQColor(m_.borderColour);
    if (w_->kind != m_.kind || w_->filled != m_.filled || w_->border != m_.border || w_->fill != fill ||
        w_->borderColour != border || w_->borderWidth != m_.borderWidth) {
      w_->kind = m_.kind;
      w_->filled = m_.filled;
      w_->border = m_.border;
      w_->fill = fill;
      w_->borderColour = border;
      w_->borderWidth = m_.borderWidth;
      w_->update();
    }
  }
  void SyncColours() override {}

 private:
  Shape& m_;
  ShapeWidget* w_;
};

class LineBinding : public Binding {
 public:
  LineBinding(Line& m, QWidget* parent, BindingHost& host)
      : Binding(m, new LineWidget(parent), host), m_(m), w_(static_cast<LineWidget*>(widget())) {}
  bool lightweight() const override { return true; }

 protected:
  // The widget covers the line's bounding box, widened by the pen on every side.
  void SyncGeometry() override {
    const double x1 = m_.x1 / kTwipsPerPixel, y1 = m_.y1 / kTwipsPerPixel;
    const double x2 = m_.x2 / kTwipsPerPixel, y2 = m_.y2 / kTwipsPerPixel;
    const int pad = std::max<int>(1, m_.borderWidth);
    const int left = static_cast<int>(std::floor(std::min(x1, x2))) - pad;
    const int top = static_cast<int>(std::floor(std::min(y1, y2))) - pad;
    const int right = static_cast<int>(std::ceil(std::max(x1, x2))) + pad;
    const int bottom = static_cast<int>(std::ceil(std::max(y1, y2))) + pad;
    const QRect r(left, top, right - left + 1, bottom - top + 1);
    const QPointF from(x1 - left, y1 - top), to(x2 - left, y2 - top);
    const QColor colour = ToQColor(m_.borderColour);
    if (widget()->geometry() != r) widget()->setGeometry(r);
    if (w_->from != from || w_->to != to || w_->colour != colour || w_->width != m_.borderWidth) {
      w_->from = from;
      w_->to = to;
      w_->colour = colour;
      w_->width = m_.borderWidth;
      w_->update();
    }
  }
  void SyncColours() override {}

 private:
  Line& m_;
  LineWidget* w_;
};

class PictureBoxBinding : public Binding {
 public:
  PictureBoxBinding(PictureBox& m, QWidget* parent, BindingHost& host)
      : Binding(m, new PictureWidget(parent), host), m_(m), w_(static_cast<PictureWidget*>(widget())) {}

 protected:
  void SyncKind() override {
    const int shape = m_.border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame;
    if (w_->frameStyle() != shape) w_->setFrameStyle(shape);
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
      const int frame = 2 * w_->frameWidth();
      const int width = static_cast<int>(Twips(w_->picture.width() + frame));
      const int height = static_cast<int>(Twips(w_->picture.height() + frame));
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
  std::string picture_;
};

class TabStripBinding : public Binding {
 public:
  TabStripBinding(TabStrip& m, QWidget* parent, BindingHost& host)
      : Binding(m, new TabWidget(parent), host), m_(m), w_(static_cast<TabWidget*>(widget())) {
    QObject::connect(w_->bar(), &QTabBar::currentChanged, w_, [this](int index) {
      if (Ignored() || index < 0) return;
      m_.SetTab(index);
      Touched();
    });
  }
  QWidget* inputWidget() const override { return w_->bar(); }

 protected:
  void SyncKind() override {
    applying_ = true;
    QTabBar* bar = w_->bar();
    const auto& tabs = m_.tabs();
    while (bar->count() > static_cast<int>(tabs.size())) bar->removeTab(bar->count() - 1);
    for (size_t i = 0; i < tabs.size(); ++i) {
      const QString caption = ToQString(tabs[i]);
      if (static_cast<int>(i) >= bar->count()) {
        bar->addTab(caption);
      } else if (bar->tabText(static_cast<int>(i)) != caption) {
        bar->setTabText(static_cast<int>(i), caption);
      }
    }
    if (bar->currentIndex() != m_.tab() && m_.tab() < bar->count()) bar->setCurrentIndex(m_.tab());
    applying_ = false;
  }

 private:
  TabStrip& m_;
  TabWidget* w_;
};

}  // namespace

// ---------------------------------------------------------------------------------------

Binding::Binding(Control& model, QWidget* widget, BindingHost& host) : model_(model), widget_(widget), host_(host) {
  widget_->setObjectName(ToQString(model.name()));
  widget_->setMouseTracking(true);
}

Binding::~Binding() = default;

void Binding::Sync() {
  if (detached_) return;
  QWidget* container = host_.ContainerWidget(model_.parent);
  if (container && widget_->parentWidget() != container) widget_->setParent(container);
  SyncGeometry();
  const QFont font = WantedFont();
  if (widget_->font() != font) widget_->setFont(font);
  SyncColours();
  SyncKind();
  bool shown = model_.visible;
  if (const auto* strip = dynamic_cast<const TabStrip*>(model_.parent)) shown = shown && strip->OnCurrentPage(model_);
  if (widget_->isHidden() == shown) widget_->setVisible(shown);
  if (widget_->isEnabled() != model_.enabled) widget_->setEnabled(model_.enabled);
}

QFont Binding::WantedFont() const { return ToQFont(model_.font); }

bool Binding::HandleKey(QKeyEvent&) { return false; }

void Binding::SyncGeometry() {
  const QRect r = PixelRect(model_);
  if (widget_->geometry() != r) widget_->setGeometry(r);
}

void Binding::SyncColours() {
  widget_->setAutoFillBackground(true);
  SetColours(widget_, {{QPalette::Window, ToQColor(model_.backColour)},
                       {QPalette::WindowText, ToQColor(model_.foreColour)},
                       {QPalette::ButtonText, ToQColor(model_.foreColour)}});
}

std::unique_ptr<Binding> MakeBinding(Control& control, QWidget* parent, BindingHost& host, QWidget* custom) {
  if (custom) return std::make_unique<GenericBinding>(control, custom, host);
  if (auto* c = dynamic_cast<Label*>(&control)) return std::make_unique<LabelBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<Panel*>(&control)) return std::make_unique<PanelBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<TextBox*>(&control)) return std::make_unique<TextBoxBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<ComboBox*>(&control)) return std::make_unique<ComboBoxBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<CheckBox*>(&control)) return std::make_unique<CheckBoxBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<OptionButton*>(&control)) return std::make_unique<OptionButtonBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<ScrollBar*>(&control)) return std::make_unique<ScrollBarBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<Frame*>(&control)) return std::make_unique<FrameBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<CommandButton*>(&control)) return std::make_unique<CommandButtonBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<ToolbarButton*>(&control)) return std::make_unique<ToolbarButtonBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<Shape*>(&control)) return std::make_unique<ShapeBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<Line*>(&control)) return std::make_unique<LineBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<PictureBox*>(&control)) return std::make_unique<PictureBoxBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<Image*>(&control)) return std::make_unique<ImageBinding>(*c, parent, host);
  if (auto* c = dynamic_cast<TabStrip*>(&control)) return std::make_unique<TabStripBinding>(*c, parent, host);
  return std::make_unique<GenericBinding>(control, new QWidget(parent), host);
}

QPixmap LoadPicture(const std::string& name) { return PicturePixmap(name, 64); }

}  // namespace tarvex::platform::qt
