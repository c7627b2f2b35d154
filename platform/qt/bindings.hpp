#pragma once

#include <QFont>
#include <QPixmap>
#include <QString>
#include <memory>

#include "platform/forms/control.hpp"

class QKeyEvent;
class QWidget;

namespace tarvex::platform::qt {

// What a binding needs of the window that holds it.
class BindingHost {
 public:
  virtual ~BindingHost() = default;
  // A user action went into the model: everything shown is re-read soon, since a handler
  // may have changed any control.
  virtual void ModelTouched() = 0;
  // The widget that holds the controls of `container` (nullptr: the form's inner area).
  virtual QWidget* ContainerWidget(const Control* container) = 0;
};

// One control and its widget, kept in step both ways: Sync writes the model's state into
// the widget (only what differs, so a sync is cheap and never loops back); the widget's user
// signals go into the model through its setters, so the model's events run.
class Binding {
 public:
  Binding(Control& model, QWidget* widget, BindingHost& host);
  virtual ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  Control& model() const { return model_; }
  QWidget* widget() const { return widget_; }
  // Drawn on its container below the windowed controls, as the runtime's graphical
  // controls are (labels, shapes, lines, images).
  virtual bool lightweight() const { return false; }
  // Extra widgets inside this one that receive the mouse and keys (a text field's viewport).
  virtual QWidget* inputWidget() const { return nullptr; }

  void Sync();
  // The window lets go of the model (it is unloaded or gone): no signal reaches it any more.
  void Detach() { detached_ = true; }

  // A key typed while the widget has the focus, after the form's key preview; true when
  // the binding dealt with it (the widget must not see it).
  virtual bool HandleKey(QKeyEvent& event);
  // The control's got-focus handler has run (it may have selected the text).
  virtual void AfterFocus() {}
  // A left double-click, after the control's own handler; true when the binding dealt with it
  // (the widget must not see it).
  virtual bool HandleDoubleClick() { return false; }

 protected:
  virtual void SyncKind() {}
  virtual QFont WantedFont() const;
  virtual void SyncGeometry();
  virtual void SyncColours();
  void Touched() { host_.ModelTouched(); }
  BindingHost& host() { return host_; }

  // Set while the model's state is written into the widget, so its signals are not taken for
  // user input.
  bool applying_ = false;
  bool detached_ = false;
  // Whether a widget signal is to be ignored: the renderer's own write, or a model let go.
  bool Ignored() const { return applying_ || detached_; }

 private:
  Control& model_;
  QWidget* widget_;
  BindingHost& host_;
};

// The widget and binding for a control of any kind; `custom`, when given, is the widget a
// registered factory made for it (only geometry, visibility, enabled state and font are then
// kept in step).
std::unique_ptr<Binding> MakeBinding(Control& control, QWidget* parent, BindingHost& host, QWidget* custom);

// A picture by name: a file path, a Qt resource (":/...") or a search-path name
// ("pictures:banknote.png"), or an icon name as PictureIcon takes it (pictures.hpp); a null
// pixmap when there is none.
QPixmap LoadPicture(const std::string& name);

}  // namespace tarvex::platform::qt
