#include "platform/forms/text_box.hpp"

#include <algorithm>

#include "platform/forms/event.hpp"

namespace tarvex::platform {

namespace {

// Characters of a UTF-8 text.
int CharCount(const std::string& text) {
  int n = 0;
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Byte offset of character `index`.
size_t ByteOffset(const std::string& text, int index) {
  size_t i = 0;
  for (int seen = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (seen == index) return i;
      ++seen;
    }
  }
  return text.size();
}

}  // namespace

void TextBox::SetText(std::string value) {
  if (value == text_) return;
  // A password box leaves no copy of what it held in freed memory.
  if (!passwordChar.empty()) std::fill(text_.begin(), text_.end(), '\0');
  text_ = std::move(value);
  const int length = CharCount(text_);
  if (selStart > length) selStart = length;
  if (selStart + selLength > length) selLength = length - selStart;
  Notify();
  Raise(onChange);
}

void TextBox::SelectAll() {
  selStart = 0;
  selLength = CharCount(text_);
  Notify();
}

void TextBox::TypeKey(char key) {
  int16_t keyAscii = static_cast<unsigned char>(key);
  Raise(onKeyPress, keyAscii);
  if (keyAscii == 0 || locked) return;
  std::string next = text_;
  const size_t from = ByteOffset(next, selStart);
  const size_t to = ByteOffset(next, selStart + selLength);
  if (keyAscii == 8) {  // backspace
    if (selLength > 0) {
      next.erase(from, to - from);
    } else if (selStart > 0) {
      const size_t before = ByteOffset(next, selStart - 1);
      next.erase(before, from - before);
      --selStart;
    }
  } else {
    // A full box takes no further character, as the desktop's box does.
    if (maxLength > 0 && CharCount(text_) - selLength + 1 > maxLength) return;
    next.replace(from, to - from, 1, static_cast<char>(keyAscii));
    ++selStart;
  }
  selLength = 0;
  SetText(std::move(next));
}

}  // namespace tarvex::platform
