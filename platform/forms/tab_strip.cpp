#include "platform/forms/tab_strip.hpp"

#include "platform/forms/event.hpp"

namespace tarvex::platform {

void TabStrip::SetTabs(std::vector<std::string> captions) {
  tabs_ = std::move(captions);
  if (tab_ >= static_cast<int>(tabs_.size())) tab_ = 0;
  Notify();
}

void TabStrip::SetTabCaption(int index, std::string caption) {
  if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
  tabs_[static_cast<size_t>(index)] = std::move(caption);
  Notify();
}

void TabStrip::SetTab(int index) {
  if (index < 0 || index >= static_cast<int>(tabs_.size()) || index == tab_) return;
  const int previous = tab_;
  tab_ = index;
  Notify();
  Raise(onClick, previous);
}

void TabStrip::AddToPage(int page, Control& control) {
  control.parent = this;
  pages_.emplace_back(&control, page);
}

int TabStrip::PageOf(const Control& control) const {
  for (const auto& [c, page] : pages_) {
    if (c == &control) return page;
  }
  return -1;
}

int TabStrip::PageHolding(const Control& control) const {
  for (const Control* c = &control; c; c = c->parent) {
    if (const int page = PageOf(*c); page >= 0) return page;
  }
  return -1;
}

bool TabStrip::OnCurrentPage(const Control& control) const {
  const int page = PageOf(control);
  return page < 0 || page == tab_;
}

}  // namespace tarvex::platform
