#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/control.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/form_table.hpp"
#include "platform/forms/menu_item.hpp"

namespace tarvex::platform {

// Border styles of a window, numbered as the runtime numbers them.
enum class BorderStyle : int16_t {
  None = 0,
  FixedSingle = 1,
  Sizable = 2,
  FixedDialog = 3,
  FixedToolWindow = 4,
  SizableToolWindow = 5
};

// Why a form is being unloaded (the query-unload handler's UnloadMode).
namespace unload {
inline constexpr int16_t kControlMenu = 0;  // the user closed the window
inline constexpr int16_t kCode = 1;         // the program unloads it
inline constexpr int16_t kAppWindows = 2;   // the session ends
}  // namespace unload

// Modifier mask of key events.
namespace keys {
inline constexpr int16_t kShift = 1, kCtrl = 2, kAlt = 4;
}  // namespace keys

// Twips the window frame adds around a form's inner area: the borders at the sides, the
// caption bar with the borders above and below, and the menu bar when there is one.
inline constexpr int kFrameWidthTwips = 90;
inline constexpr int kFrameHeightTwips = 390;
inline constexpr int kMenuBarTwips = 300;

// The model of one window: its caption, size, the controls it owns (registered by the
// concrete form class, in tab order), its menu bar and its load state. A form is "loaded"
// while its controls exist for other windows to read; a modal form is shown until it hides
// itself. Unloading runs the handlers and closes the window but keeps the model's values,
// so a form loaded invisibly and unloaded leaves what it derived.
class Form {
 public:
  explicit Form(std::string name) : name_(std::move(name)) {}
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void SetCaption(std::string value) {
    caption_ = std::move(value);
    Changed();
  }

  int left = 0, top = 0, width = 0, height = 0;  // outer window, twips
  bool enabled = true;
  bool visible = false;

  // The inner area (the runtime's ScaleWidth/ScaleHeight), twips; the controls sit in it.
  int scaleWidth = 0, scaleHeight = 0;
  BorderStyle borderStyle = BorderStyle::FixedSingle;
  bool minButton = true;
  bool maxButton = true;
  bool controlBox = true;
  std::string icon;  // picture name of the window icon
  Colour backColour = 0x00C0C0C0;

  // Sets the inner area and derives the outer size from it (register menus first).
  void SetClientSize(int innerWidth, int innerHeight);
  // A dialog of fixed size: the fixed dialog border, no minimise and maximise buttons, the
  // inner area given.
  void MakeFixedDialog(int innerWidth, int innerHeight);
  // Moves the window; the size stays.
  void Move(int l, int t) {
    left = l;
    top = t;
    Changed();
  }
  // Changes the outer size; the inner area changes by the same amounts, the frame keeps its
  // size. While automatic scaling is on, every control follows in proportion.
  void Resize(int outerWidth, int outerHeight);
  // The control scaler: while on, a change of the inner size moves and resizes every control
  // (fonts included) in proportion; while off, the controls stay as they are.
  bool autoScale() const { return autoScale_; }
  void SetAutoScale(bool on) { autoScale_ = on; }

  void SetVisible(bool value) {
    visible = value;
    Changed();
  }
  void Hide() { SetVisible(false); }
  void SetEnabled(bool value) {
    enabled = value;
    Changed();
  }
  bool topMost() const { return topMost_; }
  void SetTopMost(bool value) {
    topMost_ = value;
    Changed();
  }
  void SetIcon(std::string value) {
    icon = std::move(value);
    Changed();
  }
  void SetBackColour(Colour value) {
    backColour = value;
    Changed();
  }

  // Life cycle. Load runs the load handler once per load; Unload asks the query-unload and
  // unload handlers (either may cancel: the result is then false) and marks the form
  // unloaded and hidden. The renderer closes the window of an unloaded form.
  bool loaded() const { return loaded_; }
  void Load();
  bool Unload(int16_t mode = unload::kCode);
  // Set by the form service while the form is shown modal.
  bool shownModal() const { return shownModal_; }
  void SetShownModal(bool value) { shownModal_ = value; }

  std::function<void()> onLoad;
  std::function<void(int16_t& cancel, int16_t mode)> onQueryUnload;
  std::function<void(int16_t& cancel)> onUnload;
  std::function<void()> onResize;
  std::function<void()> onActivate;
  // The mouse moved over a free area of the inner window (no control under it).
  std::function<void()> onMouseMove;
  void MouseMove() { Raise(onMouseMove); }
  // Key preview: with keyPreview set, every key pressed in the window reaches onKeyDown
  // first (key codes as the desktop's virtual keys: 'A'..'Z', '0'..'9', 112 = F1, 46 = Del).
  bool keyPreview = false;
  std::function<void(int16_t& keyCode, int16_t shift)> onKeyDown;
  void KeyDown(int16_t& keyCode, int16_t shift) { Raise(onKeyDown, keyCode, shift); }
  void Activate() { Raise(onActivate); }

  // The control that has the focus as far as the model knows, or nullptr.
  Control* activeControl() const { return active_; }
  // Moves the focus to `control` (nothing when it is hidden or disabled): the control that
  // had it is validated and loses it, then `control` gets it; the renderer puts the
  // keyboard focus there.
  void SetFocus(Control& control);
  // For the renderer: the user moved the focus. The events run only for what the model
  // does not know yet, so a focus the model set itself raises nothing twice.
  void FocusArrived(Control& control);
  void FocusLeft(Control& control);
  // For the renderer: the control the program last moved the focus to, once.
  Control* TakeFocusRequest() { return std::exchange(focusRequest_, nullptr); }

  const std::vector<Control*>& controls() const { return controls_; }
  Control* Find(const std::string& name) const;
  // The top-level menus of the menu bar, left to right.
  const std::vector<MenuItem*>& menus() const { return menus_; }

  // Picture boxes aligned to the top or bottom take the full inner width and stack from
  // that edge, in registration order, skipping hidden ones. Runs by itself when such a box
  // changes or the form is resized.
  void Arrange();

  // Called by a registered control after a property changed.
  void ControlChanged(const Control& control);

  std::function<void()> changed;     // for the renderer
  std::function<void()> destroying;  // for the renderer: the model is going away

 protected:
  // Concrete forms register each control they own, once, in construction.
  template <class C>
  C& Register(C& control) {
    control.form_ = this;
    controls_.push_back(&control);
    return control;
  }
  // Every element of a control array.
  template <class C>
  ControlArray<C>& Register(ControlArray<C>& array) {
    array.ForEach([this](C& c) { Register(c); });
    return array;
  }
  template <class C, std::size_t N>
  std::array<C, N>& Register(std::array<C, N>& controls) {
    for (C& c : controls) Register(c);
    return controls;
  }
  // Several controls or arrays at once.
  template <class... T>
  void RegisterAll(T&... items) {
    (Register(items), ...);
  }
  // A menu of the menu bar with all its items (build the tree with MenuItem::Add first).
  MenuItem& RegisterMenu(MenuItem& menu);
  // Builds the form from its table: registers and places every control in the table's
  // order, then joins the form's and the controls' events to their handlers.
  void Build(const FormTable& table);

 private:
  void Changed() {
    if (changed) changed();
  }
  void RegisterTree(MenuItem& item);
  void ScaleControls(double fx, double fy);

  std::string name_;
  std::string caption_;
  std::vector<Control*> controls_;
  std::vector<MenuItem*> menus_;
  Control* active_ = nullptr;
  Control* focusRequest_ = nullptr;
  bool loaded_ = false;
  bool shownModal_ = false;
  bool topMost_ = false;
  bool autoScale_ = false;
  bool arranging_ = false;
};

}  // namespace tarvex::platform
