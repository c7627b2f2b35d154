#pragma once

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/forms/form.hpp"
#include "platform/forms/timer.hpp"
#include "platform/qt/bindings.hpp"

class QAction;
class QFocusEvent;
class QEventLoop;
class QMenu;
class QMenuBar;
class QTimer;

namespace tarvex::platform::qt {

// What a window needs of the renderer that owns it.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  virtual void ModelTouched() = 0;
  // A widget a registered factory makes for `control`, or nullptr for the built-in one.
  virtual QWidget* CustomWidget(Control& control, QWidget* parent) = 0;
};

// The real window of one form: the inner area with a widget per control, the menu bar, the
// timers, and the routing of the user's mouse, focus and keys into the model.
class FormWindow : public QWidget, private BindingHost {
 public:
  FormWindow(Form& form, WindowHost& host);
  ~FormWindow() override;

  Form& form() const { return form_; }
  QWidget* client() const { return client_; }
  QMenuBar* menuBar() const { return menuBar_; }
  QWidget* WidgetOf(const Control& control) const;

  // Re-reads the whole model (form, controls, menus, timers).
  void SyncAll();
  void SyncForm();
  void SyncControl(const Control& control);

  // Stops listening to the model; with the model still alive its callbacks are removed.
  void Detach(bool modelAlive);
  bool detached() const { return detached_; }

  // Set by the renderer while the form is shown modal: hiding the form ends this loop.
  QEventLoop* modalLoop = nullptr;

  // From its first modal show on the window is of the dialog type, whatever its border: the
  // X11 platform writes the transient hint (WM_TRANSIENT_FOR) only for dialog-like types, and
  // without it the window manager treats the window as one of its own. A sizable border
  // stays sizable. Called before ShowInFrontOf; the native window is made anew only when it
  // exists with another type (hidden then, before its modal show).
  void ShowAsDialog();

  // While the form is shown modal: it is transient for the window it blocks and so stays in
  // front of it. nullptr ends it.
  void ShowInFrontOf(QWidget* blocked);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // BindingHost
  void ModelTouched() override;
  QWidget* ContainerWidget(const Control* container) override;

  void BuildControls();
  void BuildMenu(MenuItem& item, QMenu* into);
  void SyncMenus();
  void SyncTimers();
  void StackLightweightControls();
  bool FixedBorder() const;
  QSize InnerPixels() const;
  void ApplyWindowFlags();
  void CloseAfter(QWidget& modal);

  bool HandleKeyPress(Binding* binding, QKeyEvent& event);
  bool MenuKey(const QKeyEvent& event) const;
  QAction* MenuAction(const QKeyEvent& event) const;
  bool PressButton(bool defaultButton);
  bool FirstSighting(QObject* watched, const QEvent& event);
  static bool LeavesControl(const QFocusEvent& event);
  void ApplyFocusRequest();

  Form& form_;
  WindowHost& host_;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::unordered_map<const Control*, Binding*> byControl_;
  QHash<QObject*, Binding*> byObject_;
  std::vector<std::pair<MenuItem*, QAction*>> actions_;
  std::vector<std::pair<Timer*, QTimer*>> timers_;
  Binding* pressed_ = nullptr;
  QPoint appliedPos_{-1000000, -1000000};
  bool wishesTopLayer_ = false;
  bool dialog_ = false;           // shown modal once: a dialog-type window from then on
  QPointer<QWidget> inFrontOf_;   // the window the form blocks while shown modal
  QPointer<QWidget> closeAfter_;  // the modal window whose end a close of this one waits for
  std::string appliedIcon_;       // the icon name last given to the window
  bool applyingSize_ = false;
  bool detached_ = false;
  // A control the program moved the focus to before the window showed (its load): Qt keeps
  // no focus for a window not yet shown, so it is given when the window shows.
  Control* focusOnShow_ = nullptr;
  // The last mouse or key event handled, so one that travels up to the parents counts once.
  int seenType_ = 0;
  quint64 seenStamp_ = 0;
  QPointF seenPos_;
  const void* seenKey_ = nullptr;
  int seenKeyCode_ = 0;
  QPointer<QWidget> seenWidget_;
};

}  // namespace tarvex::platform::qt
