#pragma once

#include <functional>
#include <memory>

#include "platform/forms/form.hpp"
#include "platform/services/desktop_services.hpp"

class QImage;
class QWidget;

namespace tarvex::platform::qt {

// Turns any form model into a real window and keeps both in step; implements FormService.
// Twips become pixels at 15 twips per pixel (96 dpi), the screen's scale on top. The model
// holds every size, including the 1.5 enlargement (the form's control scaler moves the
// controls), so the window shows the model's twips and never scales on its own.
class Renderer : public FormService {
 public:
  Renderer();
  ~Renderer() override;

  void Show(Form& form) override;
  void ShowModal(Form& form) override;
  void Hide(Form& form) override;
  void Unload(Form& form) override;

  // The window of a form (created on first use); for grabbing pictures and tests.
  QWidget* WidgetOf(Form& form);
  QImage Grab(Form& form);

  // The widget of one control of a form that has a window, or nullptr.
  QWidget* WidgetOf(const Control& control);
  // Re-reads every model shown (for fields that code wrote without a setter); also runs by
  // itself after every user action and timer tick.
  void Refresh();
  // A maker of widgets for kinds the renderer does not know (the pie chart): it returns the
  // widget for a control, or nullptr to leave the control to the next maker or the built-in
  // kinds. The renderer keeps the widget's place, size, visibility and enabled state.
  using WidgetFactory = std::function<QWidget*(Control& control, QWidget* parent)>;
  void AddWidgetFactory(WidgetFactory factory);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The desktop services implemented with Qt (message and input boxes with German buttons,
// file dialogs, clipboard, xdg-open and programs without a shell, clock, screen, locale,
// the single-instance lock, the printers, window and chart pictures, the modifier keys and
// the mouse pointer) around one renderer. The links stay empty: the program connects them
// to the session bus itself. Needs a QApplication.
class QtServices {
 public:
  QtServices();
  ~QtServices();
  Services& services();
  Renderer& renderer();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tarvex::platform::qt
