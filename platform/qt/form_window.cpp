#include "platform/qt/form_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/forms/command_button.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/shape.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/dialog_parent.hpp"
#include "platform/qt/modal_guard.hpp"
#include "platform/qt/pictures.hpp"
#include "platform/qt/top_layer.hpp"

namespace tarvex::platform::qt {

namespace {

int16_t ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

void MouseDown(Control& c, int16_t button) {
  if (auto* p = dynamic_cast<Panel*>(&c))
    p->MouseDown(button);
  else if (auto* l = dynamic_cast<Label*>(&c))
    l->MouseDown(button);
  else if (auto* o = dynamic_cast<OptionButton*>(&c))
    o->MouseDown(button);
  else if (auto* b = dynamic_cast<PictureBox*>(&c))
    b->MouseDown(button);
}

// Clicks of the controls whose widgets have no click signal of their own.
void Click(Control& c) {
  if (auto* p = dynamic_cast<Panel*>(&c))
    p->Click();
  else if (auto* l = dynamic_cast<Label*>(&c))
    l->Click();
  else if (auto* f = dynamic_cast<Frame*>(&c))
    f->Click();
  else if (auto* b = dynamic_cast<PictureBox*>(&c))
    b->Click();
  else if (auto* i = dynamic_cast<Image*>(&c))
    i->Click();
}

void DblClick(Control& c) {
  if (auto* p = dynamic_cast<Panel*>(&c))
    p->DblClick();
  else if (auto* l = dynamic_cast<Label*>(&c))
    l->DblClick();
  else if (auto* f = dynamic_cast<Frame*>(&c))
    f->DblClick();
  else if (auto* b = dynamic_cast<PictureBox*>(&c))
    b->DblClick();
  else if (auto* o = dynamic_cast<OptionButton*>(&c))
    o->DblClick();
  else if (auto* t = dynamic_cast<TextBox*>(&c))
    t->DblClick();
}

}  // namespace

FormWindow::FormWindow(Form& form, WindowHost& host) : QWidget(nullptr), form_(form), host_(host) {
  setObjectName(ToQString(form.name()));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (!form.menus().empty()) {
    menuBar_ = new QMenuBar(this);
    for (MenuItem* menu : form.menus()) BuildMenu(*menu, nullptr);
    layout->setMenuBar(menuBar_);
  }
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  client_->setAutoFillBackground(true);
  client_->setMouseTracking(true);
  layout->addWidget(client_);
  if (FixedBorder()) layout->setSizeConstraint(QLayout::SetFixedSize);
  ApplyWindowFlags();
  GuardModalInput();
  installEventFilter(this);
  client_->installEventFilter(this);

  BuildControls();
  form_.Arrange();
  SyncAll();
  StackLightweightControls();
}

FormWindow::~FormWindow() {
  // The bindings go first: their widgets are still alive then and send no more signals.
  byObject_.clear();
  bindings_.clear();
}

void FormWindow::BuildControls() {
  for (Control* c : form_.controls()) {
    if (dynamic_cast<MenuItem*>(c)) continue;
    if (auto* timer = dynamic_cast<Timer*>(c)) {
      auto* qtimer = new QTimer(this);
      QObject::connect(qtimer, &QTimer::timeout, this, [this, timer] {
        if (detached_) return;
        timer->Tick();
        ModelTouched();
      });
      timers_.emplace_back(timer, qtimer);
      timer->changed = [this](const Control&) { SyncTimers(); };
      continue;
    }
    QWidget* custom = host_.CustomWidget(*c, client_);
    std::unique_ptr<Binding> binding = MakeBinding(*c, client_, *this, custom);
    QWidget* w = binding->widget();
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->installEventFilter(this);
    byObject_.insert(w, binding.get());
    if (QWidget* input = binding->inputWidget()) {
      input->setMouseTracking(true);
      input->installEventFilter(this);
      byObject_.insert(input, binding.get());
    }
    byControl_[c] = binding.get();
    c->changed = [this](const Control& changed) { SyncControl(changed); };
    bindings_.push_back(std::move(binding));
  }
  // Tab order follows the tab indexes, registration order among equals.
  std::vector<Binding*> order;
  for (auto& b : bindings_) order.push_back(b.get());
  std::stable_sort(order.begin(), order.end(),
                   [](const Binding* a, const Binding* b) { return a->model().tabIndex < b->model().tabIndex; });
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

void FormWindow::StackLightweightControls() {
  // The runtime draws its graphical controls on the container, below every windowed one;
  // shapes lie lowest, as backgrounds.
  for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
    if ((*it)->lightweight() && !dynamic_cast<Shape*>(&(*it)->model())) (*it)->widget()->lower();
  }
  for (auto it = bindings_.rbegin(); it != bindings_.rend(); ++it) {
    if (dynamic_cast<Shape*>(&(*it)->model())) (*it)->widget()->lower();
  }
}

void FormWindow::BuildMenu(MenuItem& item, QMenu* into) {
  QAction* action = nullptr;
  if (!item.items.empty()) {
    auto* menu = new QMenu(this);
    // Opening a menu raises its click, so its handler can prepare the entries.
    QObject::connect(menu, &QMenu::aboutToShow, this, [this, &item] {
      if (detached_) return;
      item.Click();
      SyncMenus();
      ModelTouched();
    });
    action = menu->menuAction();
    if (into) {
      into->addMenu(menu);
    } else {
      menuBar_->addMenu(menu);
    }
    for (MenuItem* sub : item.items) BuildMenu(*sub, menu);
  } else if (item.separator()) {
    action = into ? into->addSeparator() : menuBar_->addSeparator();
  } else {
    action = new QAction(this);
    QObject::connect(action, &QAction::triggered, this, [this, &item] {
      if (detached_) return;
      item.Click();
      SyncMenus();
      ModelTouched();
    });
    if (into) {
      into->addAction(action);
    } else {
      menuBar_->addAction(action);
    }
  }
  action->setObjectName(ToQString(item.name()));
  actions_.emplace_back(&item, action);
  item.changed = [this](const Control&) { SyncMenus(); };
}

QWidget* FormWindow::WidgetOf(const Control& control) const {
  auto it = byControl_.find(&control);
  return it == byControl_.end() ? nullptr : it->second->widget();
}

QWidget* FormWindow::ContainerWidget(const Control* container) {
  if (!container) return client_;
  auto it = byControl_.find(container);
  return it == byControl_.end() ? client_ : it->second->widget();
}

void FormWindow::ModelTouched() { host_.ModelTouched(); }

void FormWindow::SyncAll() {
  if (detached_) return;
  form_.Arrange();
  SyncForm();
  for (auto& b : bindings_) b->Sync();
  SyncMenus();
  ApplyFocusRequest();
  SyncTimers();
}

void FormWindow::SyncControl(const Control& control) {
  if (detached_) return;
  auto it = byControl_.find(&control);
  if (it == byControl_.end()) return;
  it->second->Sync();
  // A tab strip shows another page: its controls change visibility.
  if (dynamic_cast<const TabStrip*>(&control)) {
    for (auto& b : bindings_) {
      if (b->model().parent == &control) b->Sync();
    }
  }
}

void FormWindow::SyncMenus() {
  if (detached_) return;
  for (auto& [item, action] : actions_) {
    if (!item->separator()) {
      const QString text = ToQString(item->caption);
      if (action->text() != text) action->setText(text);
      const QKeySequence keys = ShortcutOf(item->shortcut);
      if (action->shortcut() != keys) action->setShortcut(keys);
      if (item->items.empty()) {
        if (action->isCheckable() != item->checked) action->setCheckable(item->checked);
        if (action->isChecked() != item->checked) action->setChecked(item->checked);
      }
    }
    if (action->isEnabled() != item->enabled) action->setEnabled(item->enabled);
    if (action->isVisible() != item->visible) action->setVisible(item->visible);
  }
}

void FormWindow::SyncTimers() {
  if (detached_) return;
  for (auto& [timer, qtimer] : timers_) {
    if (timer->running() && form_.loaded()) {
      if (!qtimer->isActive() || qtimer->interval() != timer->interval()) qtimer->start(timer->interval());
    } else if (qtimer->isActive()) {
      qtimer->stop();
    }
  }
}

bool FormWindow::FixedBorder() const {
  return form_.borderStyle != BorderStyle::Sizable && form_.borderStyle != BorderStyle::SizableToolWindow;
}

QSize FormWindow::InnerPixels() const {
  const int w = form_.scaleWidth > 0 ? form_.scaleWidth : form_.width - kFrameWidthTwips;
  const int h = form_.scaleHeight > 0 ? form_.scaleHeight
                                      : form_.height - kFrameHeightTwips - (form_.menus().empty() ? 0 : kMenuBarTwips);
  return QSize(std::max(1, Pixels(w)), std::max(1, Pixels(h)));
}

void FormWindow::ApplyWindowFlags() {
  Qt::WindowFlags flags = dialog_ ? Qt::Dialog : Qt::Window;
  switch (form_.borderStyle) {
    case BorderStyle::None:
      flags |= Qt::FramelessWindowHint;
      break;
    case BorderStyle::FixedToolWindow:
    case BorderStyle::SizableToolWindow:
      flags = Qt::Tool;
      break;
    case BorderStyle::FixedDialog:
      flags = Qt::Dialog;
      break;
    default:
      break;
  }
  if (form_.borderStyle != BorderStyle::None) {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (form_.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form_.minButton && form_.borderStyle != BorderStyle::FixedDialog) flags |= Qt::WindowMinimizeButtonHint;
    if (form_.maxButton && !FixedBorder()) flags |= Qt::WindowMaximizeButtonHint;
  }
  // The layer's owner keeps its choice on the window itself.
  flags |= windowFlags() & Qt::WindowStaysOnTopHint;
  if (flags != windowFlags()) setWindowFlags(flags);
}

void FormWindow::ShowAsDialog() {
  if (dialog_) return;
  dialog_ = true;
  ApplyWindowFlags();
}

void FormWindow::ShowInFrontOf(QWidget* blocked) {
  inFrontOf_ = blocked && blocked->window() != this ? blocked->window() : nullptr;
  QWindow* parent = inFrontOf_ ? inFrontOf_->windowHandle() : nullptr;
  if (parent) winId();  // the window's handle, to be made transient before it is shown
  if (windowHandle()) windowHandle()->setTransientParent(parent);
}

void FormWindow::SyncForm() {
  if (detached_) return;
  const QString title = ToQString(form_.caption());
  if (windowTitle() != title) setWindowTitle(title);
  if (form_.icon != appliedIcon_) {
    appliedIcon_ = form_.icon;
    const QIcon icon = PictureIcon(form_.icon);
    if (!icon.isNull()) setWindowIcon(icon);
  }
  QPalette palette = client_->palette();
  const QColor back = ToQColor(form_.backColour);
  if (palette.color(QPalette::Window) != back) {
    palette.setColor(QPalette::Window, back);
    client_->setPalette(palette);
  }

  applyingSize_ = true;
  const QSize inner = InnerPixels();
  if (FixedBorder()) {
    if (client_->minimumSize() != inner || client_->maximumSize() != inner) client_->setFixedSize(inner);
  } else if (client_->size() != inner) {
    client_->setMinimumSize(1, 1);
    resize(inner.width(), inner.height() + (menuBar_ ? menuBar_->sizeHint().height() : 0));
  }
  applyingSize_ = false;

  const QPoint pos(Pixels(form_.left), Pixels(form_.top));
  if (pos != appliedPos_) {
    appliedPos_ = pos;
    move(pos);
  }
  if (isEnabled() != form_.enabled) setEnabled(form_.enabled);

  const bool shown = form_.visible && form_.loaded();
  if (wishesTopLayer_ != form_.topMost()) {
    // The form only wishes the top layer; whether it lies there is the layer's owner's call.
    wishesTopLayer_ = form_.topMost();
    WishTopLayer(*this, wishesTopLayer_);
  }
  if (shown && !isVisible()) {
    show();
    raise();
    activateWindow();
    CameToFront(this);
  } else if (!shown && isVisible()) {
    hide();
  }
  if (!shown && modalLoop) modalLoop->quit();
  SyncTimers();
  ApplyFocusRequest();
}

void FormWindow::ApplyFocusRequest() {
  if (Control* request = form_.TakeFocusRequest()) focusOnShow_ = request;
  if (!focusOnShow_ || !isVisible()) return;
  Control* control = std::exchange(focusOnShow_, nullptr);
  auto it = byControl_.find(control);
  if (it == byControl_.end()) return;
  Binding* binding = it->second;
  binding->Sync();  // shown and enabled by the same handler that moved the focus
  binding->widget()->setFocus(Qt::OtherFocusReason);
  binding->AfterFocus();
}

void FormWindow::Detach(bool modelAlive) {
  if (detached_) return;
  detached_ = true;
  if (modalLoop) modalLoop->quit();
  for (auto& [timer, qtimer] : timers_) {
    qtimer->stop();
    if (modelAlive) timer->changed = nullptr;
  }
  for (auto& b : bindings_) b->Detach();
  if (!modelAlive) return;
  for (auto& b : bindings_) b->model().changed = nullptr;
  for (auto& [item, action] : actions_) item->changed = nullptr;
}

bool FormWindow::LeavesControl(const QFocusEvent& event) {
  return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

bool FormWindow::FirstSighting(QObject* watched, const QEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    // An ignored key travels on to the parents as the same event; a new key may reuse the
    // address, but then starts at a widget that is no parent of the last one. The same key
    // pressed again on the same widget (twice Right on a bar) is a new key: Qt counts a
    // widget as its own ancestor, so the widget itself is excluded.
    const auto& key = static_cast<const QKeyEvent&>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool travelling = seenKey_ == &event && seenStamp_ == key.timestamp() && seenKeyCode_ == key.key() &&
                            widget && seenWidget_ && widget != seenWidget_ && widget->isAncestorOf(seenWidget_);
    seenKey_ = &event;
    seenStamp_ = key.timestamp();
    seenKeyCode_ = key.key();
    seenWidget_ = widget;
    return !travelling;
  }
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  if (seenType_ == event.type() && seenStamp_ == mouse.timestamp() && seenPos_ == mouse.globalPosition()) return false;
  seenType_ = event.type();
  seenStamp_ = mouse.timestamp();
  seenPos_ = mouse.globalPosition();
  seenKey_ = nullptr;
  return true;
}

void FormWindow::CloseAfter(QWidget& modal) {
  if (closeAfter_ == &modal) return;
  if (closeAfter_) closeAfter_->removeEventFilter(this);
  closeAfter_ = &modal;
  modal.installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == closeAfter_ && event->type() == QEvent::Hide) {
    closeAfter_->removeEventFilter(this);
    closeAfter_ = nullptr;
    QTimer::singleShot(0, this, [this] { close(); });
    return false;
  }
  if (detached_) return false;
  Binding* binding = byObject_.value(watched, nullptr);
  switch (event->type()) {
    case QEvent::KeyPress:
      if (!FirstSighting(watched, *event)) return false;
      return HandleKeyPress(binding, *static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride:
      // The key of a menu entry runs the entry wherever the focus is: a box does not keep it
      // as its editing key (Ctrl+X, Ctrl+V, Ctrl+A, Ctrl+C), so no figure changes unseen.
      if (MenuKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
      }
      return false;
    case QEvent::MouseMove:
      if (binding && FirstSighting(watched, *event)) {
        binding->model().MouseMove();
        ModelTouched();
      } else if (watched == client_ && FirstSighting(watched, *event)) {
        // Over a free area of the window; a move a control has heard comes here again.
        form_.MouseMove();
        ModelTouched();
      }
      return false;
    case QEvent::MouseButtonPress:
      if (binding && FirstSighting(watched, *event)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A box that takes no input takes no focus either; a click on it takes the focus
        // from the box that had it, so that what is typed next never lands unseen there.
        if (dynamic_cast<const TextBox*>(&binding->model()) && !binding->widget()->isEnabled()) {
          if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window()) focus->clearFocus();
        }
        pressed_ = mouse->button() == Qt::LeftButton ? binding : nullptr;
        MouseDown(binding->model(), ButtonCode(mouse->button()));
        ModelTouched();
      }
      return false;
    case QEvent::MouseButtonRelease:
      if (binding && FirstSighting(watched, *event)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool inside =
            binding->widget()->rect().contains(binding->widget()->mapFromGlobal(mouse->globalPosition().toPoint()));
        if (pressed_ == binding && mouse->button() == Qt::LeftButton && inside) {
          pressed_ = nullptr;
          Click(binding->model());
          ModelTouched();
        }
      }
      return false;
    case QEvent::MouseButtonDblClick:
      if (binding && FirstSighting(watched, *event)) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
          DblClick(binding->model());
          ModelTouched();
          if (!detached_ && binding->HandleDoubleClick()) return true;
        }
      }
      return false;
    case QEvent::FocusIn:
      if (binding && watched == binding->widget()) {
        form_.FocusArrived(binding->model());
        binding->AfterFocus();
        ModelTouched();
      }
      return false;
    case QEvent::FocusOut:
      // The focus leaves the control, not the window: a message box or another window
      // taking the focus leaves the input where it is.
      if (binding && watched == binding->widget() && LeavesControl(*static_cast<QFocusEvent*>(event))) {
        form_.FocusLeft(binding->model());
        ModelTouched();
      }
      return false;
    default:
      return false;
  }
}

bool FormWindow::HandleKeyPress(Binding* binding, QKeyEvent& event) {
  // The key of a menu entry reaches the window as a key press only when Qt's shortcuts passed
  // it over: the X server gave the window the key before Qt knew it as the active window
  // (at once after a click on it or its activation by another program). It runs the entry
  // all the same, as the user pressed it in this window.
  if (QAction* action = MenuAction(event)) {
    action->trigger();
    return true;
  }
  if (form_.keyPreview) {
    int16_t code = VirtualKey(event);
    if (code != 0) {
      // A modifier key counts as held while it goes down, as the desktop reports it.
      int16_t shift = ShiftMask(event.modifiers());
      if (code == 16) shift |= keys::kShift;
      if (code == 17) shift |= keys::kCtrl;
      if (code == 18) shift |= keys::kAlt;
      form_.KeyDown(code, shift);
      ModelTouched();
      if (code == 0) return true;  // the handler took the key
      if (detached_) return true;
    }
  }
  if (binding && binding->HandleKey(event)) return true;
  const bool multiLineFocus = binding && binding->inputWidget() && dynamic_cast<const TextBox*>(&binding->model());
  if (binding && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && !multiLineFocus) {
    // Enter judges the input as leaving it does.
    binding->model().Validate();
    ModelTouched();
    if (detached_) return true;
  }
  if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && event.modifiers() == Qt::NoModifier &&
      !multiLineFocus) {
    return PressButton(true);
  }
  if (event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier) return PressButton(false);
  return false;
}

// Whether `event` is the key of a menu entry of the window that would run now.
bool FormWindow::MenuKey(const QKeyEvent& event) const { return MenuAction(event) != nullptr; }

// The menu entry whose key `event` is and that would run now, or nullptr.
QAction* FormWindow::MenuAction(const QKeyEvent& event) const {
  const QKeySequence key(QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key())));
  const auto entry =
      std::find_if(actions_.begin(), actions_.end(), [&key](const std::pair<MenuItem*, QAction*>& entry) {
        const QAction& action = *entry.second;
        return action.isEnabled() && action.isVisible() && !action.shortcut().isEmpty() && action.shortcut() == key;
      });
  return entry == actions_.end() ? nullptr : entry->second;
}

// Enter presses the default button and Escape the cancel button, as in dialogs.
bool FormWindow::PressButton(bool defaultButton) {
  for (auto& b : bindings_) {
    auto* button = dynamic_cast<CommandButton*>(&b->model());
    if (!button || !button->visible || !button->enabled) continue;
    if (defaultButton ? button->defaultButton : button->cancelButton) {
      button->Click();
      ModelTouched();
      return true;
    }
  }
  return false;
}

void FormWindow::closeEvent(QCloseEvent* event) {
  if (detached_) {
    event->accept();
    return;
  }
  event->ignore();
  if (QWidget* modal = ModalBlocking(this)) {
    // A dialog in front of the window runs: the window closes once it has ended.
    CloseAfter(*modal);
    return;
  }
  // The close box asks the form: its query-unload handler may keep it open.
  form_.Unload(unload::kControlMenu);
  if (detached_) {
    event->accept();  // unloaded: the window goes
    return;
  }
  ModelTouched();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (detached_ || !isVisible()) return;
  const QPoint now = pos();
  if (now != appliedPos_) {
    appliedPos_ = now;
    form_.left = static_cast<int>(Twips(now.x()));
    form_.top = static_cast<int>(Twips(now.y()));
  }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (detached_ || applyingSize_ || FixedBorder() || !isVisible()) return;
  // The user resized a sizable window: the model follows, scaling its controls if asked.
  const int innerWidth = static_cast<int>(Twips(client_->width()));
  const int innerHeight = static_cast<int>(Twips(client_->height()));
  if (Pixels(innerWidth) != Pixels(form_.scaleWidth) || Pixels(innerHeight) != Pixels(form_.scaleHeight)) {
    form_.Resize(form_.width + innerWidth - form_.scaleWidth, form_.height + innerHeight - form_.scaleHeight);
    ModelTouched();
  }
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (!detached_ && event->type() == QEvent::ActivationChange && isActiveWindow()) {
    CameToFront(this);
    form_.Activate();
  }
}

}  // namespace tarvex::platform::qt
