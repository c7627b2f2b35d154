// Message and input boxes with "immer im Vordergrund" on, shown by Qt over the main window the
// renderer shows: every box is transient for the window it blocks and lies in the
// always-on-top layer with it, also a box that follows another box at once (a refusal and the
// prompt asked again), when the window manager has not yet given the focus back to the main
// window. A box transient for the program's hidden leader window would lie below the main
// window, which then looks frozen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "comparisons/arrays/variantenspalten.hpp"
#include "comparisons/registrieren.hpp"
#include "mainwindow/programmstart.hpp"
#include "platform/qt/input_box.hpp"
#include "platform/qt/message_box.hpp"
#include "platform/qt/renderer.hpp"
#include "tables/registrieren.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/startumgebung.hpp"

namespace tarvex {
namespace {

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
// a box is cancelled. A window shown modal (the statistics) is closed. After each answer the
// program has no active window for a moment, as on a desktop until the window manager
// activates the main window again.
class Antworter : public QObject {
 public:
  struct Box {
    std::string text;
    const QWindow* transientFuer;
    bool obenAuf;
    bool hauptfensterObenAuf;  // the main window's layer while the box was open
  };
  std::vector<Box> boxen;
  std::deque<QString> antworten;
  QWidget* hauptfenster = nullptr;

  Antworter() { qApp->installEventFilter(this); }
  ~Antworter() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    auto* fenster = qobject_cast<QWidget*>(objekt);
    if (ereignis->type() == QEvent::Show && fenster && fenster->isWindow() &&
        (qobject_cast<QDialog*>(fenster) || fenster->windowModality() != Qt::NonModal)) {
      QTimer::singleShot(0, fenster, [this, fenster] { Beantworten(*fenster); });
    }
    return false;
  }

 private:
  void Beantworten(QWidget& dialog) {
    auto* eingabe = qobject_cast<QInputDialog*>(&dialog);
    auto* meldung = qobject_cast<QMessageBox*>(&dialog);
    const QString text = eingabe ? eingabe->labelText() : meldung ? meldung->text() : dialog.windowTitle();
    if (!eingabe && !meldung && !dialog.isVisible()) return;
    const QWindow* fenster = dialog.windowHandle();
    boxen.push_back({text.toStdString(), fenster ? fenster->transientParent() : nullptr,
                     dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
                     hauptfenster && hauptfenster->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
    const bool beantwortet = !antworten.empty();
    const QString antwort = beantwortet ? antworten.front() : QString();
    if (beantwortet) antworten.pop_front();
    if (eingabe && beantwortet) {
      eingabe->setTextValue(antwort);
      eingabe->accept();
    } else if (meldung) {
      QAbstractButton* knopf = meldung->escapeButton() ? meldung->escapeButton() : meldung->defaultButton();
      for (QAbstractButton* b : meldung->buttons()) {
        if (beantwortet && b->text() == antwort) knopf = b;
      }
      knopf->click();
    } else {
      dialog.close();
    }
    QApplication::setActiveWindow(nullptr);
  }
};

// The program started with the renderer and every window registered, "immer im Vordergrund"
// switched on with F3; Qt's own boxes from then on.
struct ImVordergrund {
  ImVordergrund() {
    tables::Registrieren(u.fenster, spalten);
    comparisons::Registrieren(u.fenster, spalten);
    programm = mainwindow::Programmstart(dienste, "", u.fenster);
    hauptfenster = renderer.WidgetOf(*programm->lohn);
    antworter.hauptfenster = hauptfenster;
    programm->lohn->GeldEingabe.SetValue(4500);
    hauptfenster->activateWindow();
    QApplication::setActiveWindow(hauptfenster);
    Taste(Qt::Key_F3);
    boxen.AufQt();
  }
  ~ImVordergrund() { programm.reset(); }

  // The first `anzahl` boxes lay in the always-on-top layer.
  void ObenAuf(size_t anzahl) {
    for (size_t i = 0; i < anzahl && i < antworter.boxen.size(); ++i) {
      EXPECT_TRUE(antworter.boxen[i].obenAuf) << antworter.boxen[i].text;
    }
  }

  void Taste(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier) {
    QApplication::setActiveWindow(hauptfenster);
    QTest::keyClick(hauptfenster, taste, mit);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  // Every box shown was transient for the main window and in its layer, the always-on-top
  // one while the main window was there.
  void VorDemHauptfenster(size_t mindestens) {
    std::string texte;
    for (const Antworter::Box& box : antworter.boxen) texte += "\n" + box.text;
    EXPECT_GE(antworter.boxen.size(), mindestens) << texte;
    for (const Antworter::Box& box : antworter.boxen) {
      SCOPED_TRACE(box.text);
      EXPECT_EQ(box.transientFuer, hauptfenster->windowHandle());
      EXPECT_EQ(box.obenAuf, box.hauptfensterObenAuf);
    }
  }

  QApplication& anwendung = mt::Anwendung();
  mt::Startumgebung u;
  comparisons::Variantenspalten spalten;
  pf::qt::Renderer renderer;
  Umschaltbar boxen{u.doubles.messages, u.doubles.inputs};
  pf::Services dienste{boxen,
                       boxen,
                       u.doubles.files,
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
                       u.doubles.colors};
  std::unique_ptr<mainwindow::Programm> programm;
  QWidget* hauptfenster = nullptr;
  Antworter antworter;
};

// Strg+D, 1e5: the refusal, then the prompt asked again (cancelled).
TEST(DialogeVorne, DirekteingabeAblehnungUndNeueFrage) {
  ImVordergrund v;
  v.antworter.antworten = {QStringLiteral("1e5"), QStringLiteral("OK")};
  v.Taste(Qt::Key_D, Qt::ControlModifier);
  v.VorDemHauptfenster(3);
  ASSERT_EQ(v.antworter.boxen.size(), 3u);
  v.ObenAuf(3);
  EXPECT_EQ(v.antworter.boxen[1].text, "Bitte geben Sie eine gültige Zahl ein!");
}

// Strg+Umschalt+F1, the subsidy 0: the prompt that follows (cancelled).
TEST(DialogeVorne, VorherNachherZweiteFrage) {
  ImVordergrund v;
  v.antworter.antworten = {QStringLiteral("0")};
  v.Taste(Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  v.VorDemHauptfenster(2);
  v.ObenAuf(2);
}

// Strg+Umschalt+F7: a gross that is no number is asked again, then 1000 and the question of
// the mean pay rises (no).
TEST(DialogeVorne, StatistikNeueFrageUndErhoehungen) {
  ImVordergrund v;
  v.antworter.antworten = {QStringLiteral("abc"), QStringLiteral("1000"), QStringLiteral("Nein")};
  v.Taste(Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  v.VorDemHauptfenster(3);
  ASSERT_GE(v.antworter.boxen.size(), 3u);
  v.ObenAuf(3);
  EXPECT_EQ(v.antworter.boxen[2].text, "Sollen mittlere tarifliche Entgelterhöhungen berücksichtigt werden?");
}

}  // namespace
}  // namespace tarvex
