#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "platform/qt/binding_helpers.hpp"
#include "platform/qt/binding_kinds.hpp"
#include "platform/qt/conversions.hpp"

namespace tarvex::platform::qt {

namespace {

constexpr int16_t kTab = 9;

// The multi-line editor of Qt 6.4 reads the first format of the data it pastes or drops
// without looking whether there is one, and crashes on data that holds none: what the
// clipboard gives while nobody owns it, or after its owner has ended. Such data is no paste at
// all, so the editor never sees it.
class MultiLineEdit : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override {
    return HoldsData(source) && QPlainTextEdit::canInsertFromMimeData(source);
  }
  void insertFromMimeData(const QMimeData* source) override {
    if (HoldsData(source)) QPlainTextEdit::insertFromMimeData(source);
  }
};

// The editor reports a typed character before its caret and selection: both are taken into
// the model before the new text, or the model would cut the old selection to the new text and
// the sync would select the first typed character again, for the next key to overwrite.
class TextBoxBinding : public Binding {
 public:
  TextBoxBinding(TextBox& m, QWidget* parent, BindingHost& host)
      : Binding(m, m.multiLine ? static_cast<QWidget*>(new MultiLineEdit(parent)) : new QLineEdit(parent), host),
        m_(m) {
    if (m.multiLine) {
      edit_ = static_cast<QPlainTextEdit*>(widget());
      // Tab and Shift+Tab move on and back in the window's tab order, as in every other box;
      // Ctrl+Tab types the tab (HandleKey).
      edit_->setTabChangesFocus(true);
      QObject::connect(edit_, &QPlainTextEdit::textChanged, edit_, [this] {
        if (Ignored()) return;
        TakeSelection();
        m_.SetText(FromEditor(edit_->toPlainText()));
        Touched();
      });
      QObject::connect(edit_, &QPlainTextEdit::cursorPositionChanged, edit_, [this] {
        if (!Ignored()) TakeSelection();
      });
    } else {
      line_ = static_cast<QLineEdit*>(widget());
      QObject::connect(line_, &QLineEdit::textEdited, line_, [this](const QString& text) {
        if (Ignored()) return;
        TakeSelection();
        m_.SetText(ToStd(text));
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
  // the change reaches the model through the edit signals. In a multi-line box Ctrl+Tab
  // types the tab, which the editor itself refuses with Ctrl held.
  bool HandleKey(QKeyEvent& event) override {
    if (edit_ && IsCtrlTab(event)) return TypeTab();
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

  // Ctrl+Tab alone, the key that types a tab in a multi-line box.
  static bool IsCtrlTab(const QKeyEvent& event) {
    return event.key() == Qt::Key_Tab && (event.modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
  }

  // The tab at the caret, replacing the selection, offered to the key handler first like a
  // typed character; a locked box takes nothing. The key is used up either way, so it never
  // travels on as a change of focus.
  bool TypeTab() {
    if (m_.locked || !m_.enabled) return true;
    TakeSelection();
    if (m_.onKeyPress) {
      const int16_t out = m_.KeyPress(kTab);
      Touched();
      if (out == 0) return true;
    }
    edit_->insertPlainText(QStringLiteral("\t"));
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

  // A number box selects its whole value, where the editor would select only the digits on one
  // side of the decimal comma; the editor never sees the click, so a drag after it does not
  // extend the selection word by word.
  bool HandleDoubleClick() override {
    if (!line_ || !m_.SelectsWholeOnDoubleClick()) return false;
    m_.SelectAll();
    ApplySelection();
    return true;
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
  // The box's colours are those of a box the user types into; a disabled box (a derived amount
  // only shown) keeps the platform's disabled look, so it never looks as if it took input.
  void SyncColours() override {
    const QPalette standard = QApplication::palette(widget());
    QPalette palette = widget()->palette();
    bool differs = false;
    const auto set = [&](QPalette::ColorGroup group, QPalette::ColorRole role, const QColor& colour) {
      if (palette.color(group, role) == colour) return;
      palette.setColor(group, role, colour);
      differs = true;
    };
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      set(group, QPalette::Base, ToQColor(m_.backColour));
      set(group, QPalette::Text, ToQColor(m_.foreColour));
    }
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text}) {
      set(QPalette::Disabled, role, standard.color(QPalette::Disabled, role));
    }
    if (differs) widget()->setPalette(palette);
  }

 private:
  TextBox& m_;
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* edit_ = nullptr;
  int appliedStart_ = -1, appliedLength_ = -1;
};

}  // namespace

std::unique_ptr<Binding> MakeTextBoxBinding(TextBox& model, QWidget* parent, BindingHost& host) {
  return std::make_unique<TextBoxBinding>(model, parent, host);
}

}  // namespace tarvex::platform::qt
