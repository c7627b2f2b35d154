#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tarvex::platform {

// Controls that share a name and are told apart by an index (`Steuerklasse(1)` to
// `Steuerklasse(6)`): built for the indexes first..last, reached as array(i).
template <class C>
class ControlArray {
 public:
  template <class... Args>
  ControlArray(const std::string& name, int first, int last, Args&&... args) : first_(first) {
    for (int i = first; i <= last; ++i) {
      controls_.push_back(
          std::make_unique<C>(name + "(" + IndexText(i) + ")", static_cast<int16_t>(i), std::forward<Args>(args)...));
    }
  }

  C& operator()(int index) { return *controls_.at(static_cast<size_t>(index - first_)); }
  const C& operator()(int index) const { return *controls_.at(static_cast<size_t>(index - first_)); }
  int first() const { return first_; }
  int last() const { return first_ + static_cast<int>(controls_.size()) - 1; }

  template <class F>
  void ForEach(F f) {
    for (auto& c : controls_) f(*c);
  }

 private:
  static std::string IndexText(int i) {
    std::string digits;
    do {
      digits.insert(digits.begin(), static_cast<char>('0' + i % 10));
      i /= 10;
    } while (i > 0);
    return digits;
  }

  int first_;
  std::vector<std::unique_ptr<C>> controls_;
};

}  // namespace tarvex::platform
