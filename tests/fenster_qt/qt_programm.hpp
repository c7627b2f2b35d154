#pragma once

// The program started with the renderer and every window registered, Qt's own message and
// input boxes once the main window is up, and an answerer that plays the user of every box and
// modal window Qt shows.

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "comparisons/arrays/variantenspalten.hpp"
#include "comparisons/registrieren.hpp"
#include "hourly/registrieren.hpp"
#include "mainwindow/programmstart.hpp"
#include "platform/qt/file_dialogs.hpp"
#include "platform/qt/input_box.hpp"
#include "platform/qt/message_box.hpp"
#include "platform/qt/renderer.hpp"
#include "platform/qt/top_layer.hpp"
#include "printing/registrieren.hpp"
#include "tables/registrieren.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex::fenster_qt {

namespace pf = tarvex::platform;
namespace mt = tarvex::mainwindow::testing;

// The boxes of the start go to the doubles; once the main window is up, to Qt's boxes.
class Umschaltbar : public pf::MessageService, public pf::InputService {
 public:
  Umschaltbar(pf::MessageService& meldungen, pf::InputService& eingaben)
      : meldungen_(&meldungen), eingaben_(&eingaben) {}
  void AufQt() {
    meldungen_ = &qtMeldungen_;
    eingaben_ = &qtEingaben_;
  }
  int16_t MsgBox(const std::string& prompt, int16_t style, const std::string& title) override {
    return meldungen_->MsgBox(prompt, style, title);
  }
  pf::InputAnswer InputBox(const std::string& prompt, const std::string& title, const std::string& vorgabe) override {
    return eingaben_->InputBox(prompt, title, vorgabe);
  }

 private:
  pf::MessageService* meldungen_;
  pf::InputService* eingaben_;
  pf::qt::QtMessageService qtMeldungen_;
  pf::qt::QtInputService qtEingaben_;
};

// Answers every dialog Qt shows, as the user would, and notes where it lay: an input box gets
// the next answer typed and OK, a message box the button of that text; without an answer left
// a box is cancelled. A window shown modal (a form) is closed, a file dialog cancelled. After
// each answer the program has no active window for a moment, as on a desktop until the window
// manager activates the main window again.
class Antworter : public QObject {
 public:
  struct Box {
    std::string text;
    const QWindow* transientFuer;
    const QWindow* blockiert;  // the window it blocks: the modal one below it, else the main window
    bool hauptfensterObenAuf;  // the main window's layer while the box was open
  };
  std::vector<Box> boxen;
  std::deque<QString> antworten;
  QWidget* hauptfenster = nullptr;
  // Runs first for every box and window shown; true when it answered it itself.
  std::function<bool(QWidget&)> vorher;

  Antworter() { qApp->installEventFilter(this); }
  ~Antworter() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    auto* fenster = qobject_cast<QWidget*>(objekt);
    if (ereignis->type() == QEvent::Show && fenster && fenster->isWindow() &&
        (qobject_cast<QDialog*>(fenster) || fenster->windowModality() != Qt::NonModal)) {
      // Shown now, not yet modal: the modal window open is the one it blocks.
      QWidget* darunter = QApplication::activeModalWidget();
      QWidget* blockiert = darunter && darunter != fenster ? darunter : hauptfenster;
      QPointer<QWidget> b = blockiert;
      QTimer::singleShot(0, fenster, [this, fenster, b] { Beantworten(*fenster, b); });
    }
    return false;
  }

 private:
  void Beantworten(QWidget& dialog, const QPointer<QWidget>& blockiert) {
    auto* eingabe = qobject_cast<QInputDialog*>(&dialog);
    auto* meldung = qobject_cast<QMessageBox*>(&dialog);
    auto* datei = qobject_cast<QFileDialog*>(&dialog);
    const QString text = eingabe ? eingabe->labelText() : meldung ? meldung->text() : dialog.windowTitle();
    if (!dialog.isVisible()) return;
    const QWindow* fenster = dialog.windowHandle();
    boxen.push_back({text.toStdString(), fenster ? fenster->transientParent() : nullptr,
                     blockiert ? blockiert->windowHandle() : nullptr,
                     hauptfenster && pf::qt::InTopLayer(hauptfenster)});
    if (vorher && vorher(dialog)) return;
    if (!dialog.isVisible()) return;
    const bool beantwortet = !antworten.empty();
    const QString antwort = beantwortet ? antworten.front() : QString();
    if (beantwortet) antworten.pop_front();
    if (eingabe && beantwortet) {
      eingabe->setTextValue(antwort);
      eingabe->accept();
    } else if (meldung) {
      QAbstractButton* knopf = meldung->escapeButton() ? meldung->escapeButton() : meldung->defaultButton();
      for (QAbstractButton* b : meldung->buttons()) {
        // The button by the caption it shows, its access key's "&" left out.
        if (beantwortet && QString(b->text()).remove(u'&') == antwort) knopf = b;
      }
      knopf->click();
    } else if (datei || eingabe) {
      static_cast<QDialog&>(dialog).reject();
    } else {
      dialog.close();
    }
    QApplication::setActiveWindow(nullptr);
  }
};

// The program with every window registered; `dateien` are the file dialogs (the doubles when
// none are given).
struct QtProgramm {
  explicit QtProgramm(pf::FileDialogService* dateien = nullptr)
      : dienste{boxen,
                boxen,
                dateien ? *dateien : u.doubles.files,
                u.doubles.clipboard,
                u.doubles.shell,
                u.doubles.clock,
                u.doubles.screen,
                u.doubles.locale,
                u.doubles.instanceLock,
                renderer,
                u.doubles.printer,
                u.doubles.windowPictures,
                u.doubles.keyboard,
                u.doubles.mousePointer,
                u.doubles.chartPictures,
                u.doubles.colors} {}
  ~QtProgramm() { programm.reset(); }

  // Starts the program; Qt's boxes from then on.
  void Starten() {
    tables::Registrieren(u.fenster, spalten);
    comparisons::Registrieren(u.fenster, spalten);
    printing::Registrieren(u.fenster);
    hourly::Registrieren(u.fenster);
    programm = mainwindow::Programmstart(dienste, "", u.fenster);
    hauptfenster = renderer.WidgetOf(*programm->lohn);
    antworter.hauptfenster = hauptfenster;
    hauptfenster->activateWindow();
    QApplication::setActiveWindow(hauptfenster);
    boxen.AufQt();
  }

  void Taste(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier) {
    QApplication::setActiveWindow(hauptfenster);
    QTest::keyClick(hauptfenster, taste, mit);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  mainwindow::Lohn& lohn() { return *programm->lohn; }

  QApplication& anwendung = mt::Anwendung();
  mt::Startumgebung u;
  comparisons::Variantenspalten spalten;
  pf::qt::Renderer renderer;
  Umschaltbar boxen{u.doubles.messages, u.doubles.inputs};
  pf::Services dienste;
  std::unique_ptr<mainwindow::Programm> programm;
  QWidget* hauptfenster = nullptr;
  Antworter antworter;
};

}  // namespace tarvex::fenster_qt
