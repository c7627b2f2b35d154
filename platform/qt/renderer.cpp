#include "platform/qt/renderer.hpp"

#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTimer>
#include <unordered_map>
#include <vector>

#include "platform/forms/event.hpp"
#include "platform/qt/dialog_parent.hpp"
#include "platform/qt/form_window.hpp"

namespace tarvex::platform::qt {

struct Renderer::Impl : WindowHost {
  QObject context;  // owns the deferred refresh, so it dies with the renderer
  std::unordered_map<Form*, QPointer<FormWindow>> windows;
  std::vector<WidgetFactory> factories;
  bool refreshPending = false;

  ~Impl() override {
    for (auto& [form, window] : windows) {
      if (!window) continue;
      window->Detach(true);
      form->changed = nullptr;
      form->destroying = nullptr;
      delete window.data();
    }
  }

  FormWindow* Find(Form& form) {
    auto it = windows.find(&form);
    return it == windows.end() ? nullptr : it->second.data();
  }

  FormWindow* Ensure(Form& form) {
    if (FormWindow* w = Find(form)) return w;
    auto* w = new FormWindow(form, *this);
    windows[&form] = w;
    form.changed = [this, &form] { FormChanged(form); };
    form.destroying = [this, &form] { TearDown(form, false); };
    return w;
  }

  void FormChanged(Form& form) {
    FormWindow* w = Find(form);
    if (!w) return;
    if (!form.loaded()) {
      TearDown(form, true);
      return;
    }
    w->SyncForm();
  }

  // The window goes; with the model alive, the model stops reporting to it.
  void TearDown(Form& form, bool modelAlive) {
    FormWindow* w = Find(form);
    windows.erase(&form);
    if (modelAlive) {
      form.changed = nullptr;
      form.destroying = nullptr;
    }
    if (!w) return;
    w->Detach(modelAlive);
    Dismiss(w);
  }

  // The window goes once no dialog of it runs any more: the dialog belongs to the function
  // that runs it, and deleting the window would delete that dialog under its feet.
  void Dismiss(QPointer<FormWindow> w) {
    if (!w) return;
    const QList<QDialog*> dialogs = w->findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    if (!dialogs.isEmpty()) {
      QObject::connect(
          dialogs.first(), &QObject::destroyed, &context, [this, w] { Dismiss(w); }, Qt::QueuedConnection);
      return;
    }
    // Closed (not only hidden) so that the program ends with its last window; inside the
    // window's own close event this close is a no-op and the hide does it.
    w->close();
    w->hide();
    w->deleteLater();  // it may be in the middle of one of its own events
  }

  void ModelTouched() override {
    if (refreshPending) return;
    refreshPending = true;
    QTimer::singleShot(0, &context, [this] {
      refreshPending = false;
      RefreshAll();
    });
  }

  void RefreshAll() {
    std::vector<QPointer<FormWindow>> all;
    for (auto& [form, window] : windows) all.push_back(window);
    for (auto& w : all) {
      if (w && !w->detached()) w->SyncAll();
    }
  }

  QWidget* CustomWidget(Control& control, QWidget* parent) override {
    for (auto& factory : factories) {
      if (QWidget* w = factory(control, parent)) return w;
    }
    return nullptr;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}

Renderer::~Renderer() = default;

void Renderer::Show(Form& form) {
  form.Load();
  if (!form.loaded()) return;  // its load handler unloaded it
  FormWindow* w = impl_->Ensure(form);
  form.SetVisible(true);
  if (w && w->isVisible()) {
    w->raise();
    w->activateWindow();
    CameToFront(w);
  }
}

void Renderer::ShowModal(Form& form) {
  form.Load();
  if (!form.loaded()) return;
  QPointer<FormWindow> w = impl_->Ensure(form);
  if (w->isVisible()) w->hide();
  w->ShowAsDialog();
  w->ShowInFrontOf(BlockedWindow());
  w->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  w->modalLoop = &loop;
  form.SetShownModal(true);
  form.SetVisible(true);
  // The form ends the dialog by hiding or unloading itself.
  if (w && !w->detached() && form.visible && form.loaded()) {
    const NestedEventLoop nested;  // the dialog's actions are the user's actions of their own
    loop.exec(QEventLoop::DialogExec);
  }
  if (w) {
    w->modalLoop = nullptr;
    if (!w->isVisible()) {
      w->setWindowModality(Qt::NonModal);
      w->ShowInFrontOf(nullptr);
    }
  }
  form.SetShownModal(false);
}

void Renderer::Hide(Form& form) { form.SetVisible(false); }

void Renderer::Unload(Form& form) { form.Unload(unload::kCode); }

QWidget* Renderer::WidgetOf(Form& form) { return impl_->Ensure(form); }

QImage Renderer::Grab(Form& form) {
  FormWindow* w = impl_->Ensure(form);
  w->SyncAll();
  if (w->layout()) w->layout()->activate();
  if (!w->isVisible()) w->adjustSize();
  // A picture of the window shows no text cursor and no selection. Qt draws the cursor only
  // in an editable box, so the focused box is read-only while the window is grabbed, and its
  // selection is lifted for the picture and given back afterwards (its text and look stay).
  QWidget* fokus = w->focusWidget();
  auto* zeile = qobject_cast<QLineEdit*>(fokus);
  auto* text = qobject_cast<QPlainTextEdit*>(fokus);
  const bool zeileSperren = zeile && !zeile->isReadOnly();
  const bool textSperren = text && !text->isReadOnly();
  if (zeileSperren) zeile->setReadOnly(true);
  if (textSperren) text->setReadOnly(true);
  const bool zeileMarkiert = zeile && zeile->hasSelectedText();
  const int anfang = zeileMarkiert ? zeile->selectionStart() : 0;
  const int laenge = zeileMarkiert ? zeile->selectionLength() : 0;
  const bool rueckwaerts = zeileMarkiert && zeile->cursorPosition() == anfang;
  if (zeileMarkiert) zeile->deselect();
  const QTextCursor textmarke = text ? text->textCursor() : QTextCursor();
  const bool textMarkiert = text && textmarke.hasSelection();
  if (textMarkiert) {
    QTextCursor ohne = textmarke;
    ohne.clearSelection();
    text->setTextCursor(ohne);
  }
  QImage bild = w->grab().toImage();
  if (zeileMarkiert) {
    if (rueckwaerts) {
      zeile->setSelection(anfang + laenge, -laenge);
    } else {
      zeile->setSelection(anfang, laenge);
    }
  }
  if (textMarkiert) text->setTextCursor(textmarke);
  if (zeileSperren) zeile->setReadOnly(false);
  if (textSperren) text->setReadOnly(false);
  return bild;
}

QWidget* Renderer::WidgetOf(const Control& control) {
  Form* form = control.form();
  if (!form) return nullptr;
  FormWindow* w = impl_->Find(*form);
  return w ? w->WidgetOf(control) : nullptr;
}

void Renderer::Refresh() { impl_->RefreshAll(); }

void Renderer::AddWidgetFactory(WidgetFactory factory) { impl_->factories.push_back(std::move(factory)); }

}  // namespace tarvex::platform::qt
