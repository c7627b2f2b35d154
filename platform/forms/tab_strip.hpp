#pragma once

#include <utility>
#include <vector>

#include "platform/forms/control.hpp"

namespace tarvex::platform {

// Tabbed pages: a row of tab captions above a page area. Controls are placed on a page with
// AddToPage (which makes the strip their container); only the current page's controls are
// shown. Choosing a tab, by the user or from code, raises click with the previous tab.
class TabStrip : public Control {
 public:
  using Control::Control;

  const std::vector<std::string>& tabs() const { return tabs_; }
  void SetTabs(std::vector<std::string> captions);
  void SetTabCaption(int index, std::string caption);

  int tab() const { return tab_; }
  void SetTab(int index);

  void AddToPage(int page, Control& control);
  // The page a control was put on, or -1.
  int PageOf(const Control& control) const;
  // The page a control lies on, put there itself or through the frames that hold it, or -1.
  int PageHolding(const Control& control) const;
  // Whether the control sits on the current page (controls not on any page always do).
  bool OnCurrentPage(const Control& control) const;

  std::function<void(int previousTab)> onClick;

 private:
  std::vector<std::string> tabs_;
  std::vector<std::pair<const Control*, int>> pages_;
  int tab_ = 0;
};

}  // namespace tarvex::platform
