#include "platform/qt/renderer.hpp"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/forms/check_box.hpp"
#include "platform/forms/combo_box.hpp"
#include "platform/forms/command_button.hpp"
#include "platform/forms/control_array.hpp"
#include "platform/forms/event.hpp"
#include "platform/forms/form.hpp"
#include "platform/forms/frame.hpp"
#include "platform/forms/label.hpp"
#include "platform/forms/line.hpp"
#include "platform/forms/menu_item.hpp"
#include "platform/forms/option_button.hpp"
#include "platform/forms/panel.hpp"
#include "platform/forms/picture_box.hpp"
#include "platform/forms/scroll_bar.hpp"
#include "platform/forms/tab_strip.hpp"
#include "platform/forms/text_box.hpp"
#include "platform/forms/timer.hpp"
#include "platform/qt/message_box.hpp"
#include "platform/qt/top_layer.hpp"
#include "platform/qt/widgets.hpp"
#include "tests/mainwindow_qt/tippen.hpp"
#include "tests/support/event_failure_guard.hpp"

namespace tarvex::platform::qt {
namespace {

// A small window with one control of each kind the main window uses.
class Probe : public Form {
 public:
  Probe() : Form("Probe") {
    datei.Add(neu, trenner, speichern);
    ansicht.Add(gross, status);
    RegisterMenu(datei);
    RegisterMenu(ansicht);
    RegisterAll(Bild1, Rahmen, Klasse, Titel, Steuern, Eingabe, Kommentar, Regler, Soli, Zeit, Hand);
    Klasse.ForEach([this](OptionButton& b) { Gruppe.Add(b); });

    Bild1.border = false;
    Bild1.backColour = 0x00E0E0E0;
    Bild1.Move(0, 0, 6000, 4500);
    Rahmen.parent = &Bild1;
    Rahmen.caption = "Steuerklasse";
    Rahmen.Move(120, 60, 1455, 1155);
    for (int i = 1; i <= 3; ++i) {
      Klasse(i).parent = &Rahmen;
      Klasse(i).caption = std::to_string(i);
      Klasse(i).Move(120, 240 + (i - 1) * 300, 600, 255);
    }
    Titel.parent = &Bild1;
    Titel.SetCaption("Monatseinkommen (Brutto):");
    Titel.Move(120, 1320, 2400, 255);
    Titel.font = Font{"Arial", 8.25};
    Titel.transparent = true;
    Steuern.parent = &Bild1;
    Steuern.backColour = 0x00FFFFC0;
    Steuern.Move(3000, 1320, 1845, 300);
    Eingabe.parent = &Bild1;
    Eingabe.Move(120, 1800, 1500, 315);
    Kommentar.parent = &Bild1;
    Kommentar.multiLine = true;
    Kommentar.font = Font{"Courier New", 9.75};
    Kommentar.Move(120, 2400, 3000, 705);
    Regler.parent = &Bild1;
    Regler.largeChange = 10;
    Regler.Move(5400, 60, 255, 3990);
    Regler.SetValue(3000);
    Soli.parent = &Bild1;
    Soli.caption = "ohne Soli";
    Soli.Move(3000, 1800, 1500, 255);
    Hand.parent = &Bild1;
    Hand.SetEnds(650, 650, 1040, 650);
    Hand.borderWidth = 5;
    neu.shortcut = "Ctrl+N";
    speichern.enabled = false;
    gross.shortcut = "Shift+Del";
    status.checked = true;
    SetClientSize(6000, 4500);
    SetCaption("Probe");
  }

  MenuItem datei{"MnuDatei", "&Datei"};
  MenuItem neu{"mnuNeu", "&Neu"};
  MenuItem trenner{"mnuTrenner", "-"};
  MenuItem speichern{"mnuSpeichern", "&Speichern"};
  MenuItem ansicht{"mnuAnsicht", "&Ansicht"};
  MenuItem gross{"mnuFenstergross", "Fenster 1,5fach vergrößert"};
  MenuItem status{"mnuStatus", "&Erläuterungszeile zeigen"};
  PictureBox Bild1{"Bild1"};
  Frame Rahmen{"Steuerklassenwahl"};
  ControlArray<OptionButton> Klasse{"Steuerklasse", 1, 3};
  OptionGroup Gruppe;
  Label Titel{"Bezeichnung4"};
  Panel Steuern{"Steuern"};
  TextBox Eingabe{"Faktorverf"};
  TextBox Kommentar{"Kommentar"};
  ScrollBar Regler{"GeldEingabe", 30000, 0};
  CheckBox Soli{"OhnSol"};
  Timer Zeit{"Zeit"};
  Line Hand{"LINIE(0)", 0};
};

template <class W>
W* Widget(Renderer& r, const Control& c) {
  return dynamic_cast<W*>(r.WidgetOf(c));
}

QAction* Action(QWidget* window, const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

// Shows the form as the active window, so that the keyboard focus can go into it.
void ShowActive(Renderer& renderer, Form& form) {
  renderer.Show(form);
  QWidget* window = renderer.WidgetOf(form);
  window->activateWindow();
  QApplication::setActiveWindow(window);
}

// Lets queued work (the renderer's refresh after a user action) run.
void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

TEST(RendererTest, EveryControlGetsAWidgetAtItsTwips) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  QWidget* window = renderer.WidgetOf(probe);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(probe.loaded());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Probe"));

  // The inner area: 6000 x 4500 twips are 400 x 300 pixels.
  QWidget* client = window->findChild<QWidget*>(QStringLiteral("client"));
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->size(), QSize(400, 300));

  struct Case {
    const Control* control;
    QRect pixels;
  };
  // Left/15, top/15, and the right and bottom edges rounded on their own.
  const Case cases[] = {
      {&probe.Titel, QRect(8, 88, 160, 17)},      // 120, 1320; 2400 x 255: right 2520 -> 168, bottom 1575 -> 105
      {&probe.Rahmen, QRect(8, 4, 97, 77)},       // 120, 60; 1455 x 1155: right 1575 -> 105, bottom 1215 -> 81
      {&probe.Klasse(2), QRect(8, 36, 40, 17)},   // 120, 540; 600 x 255 inside the frame
      {&probe.Steuern, QRect(200, 88, 123, 20)},  // 3000, 1320; 1845 x 300: right 4845 -> 323, bottom 1620 -> 108
      {&probe.Regler, QRect(360, 4, 17, 266)},    // 5400, 60; 255 x 3990: right 5655 -> 377, bottom 4050 -> 270
  };
  for (const Case& c : cases) {
    QWidget* w = renderer.WidgetOf(*c.control);
    ASSERT_NE(w, nullptr) << c.control->name();
    EXPECT_EQ(w->geometry(), c.pixels) << c.control->name();
  }
  // Controls sit in their containers, as on the window.
  EXPECT_EQ(renderer.WidgetOf(probe.Klasse(1))->parentWidget(), renderer.WidgetOf(probe.Rahmen));
  EXPECT_EQ(renderer.WidgetOf(probe.Rahmen)->parentWidget(), renderer.WidgetOf(probe.Bild1));
  EXPECT_NE(Widget<FrameWidget>(renderer, probe.Rahmen), nullptr);
  EXPECT_NE(Widget<QLineEdit>(renderer, probe.Eingabe), nullptr);
  EXPECT_NE(Widget<QPlainTextEdit>(renderer, probe.Kommentar), nullptr);
  EXPECT_EQ(Widget<FrameWidget>(renderer, probe.Rahmen)->caption, QStringLiteral("Steuerklasse"));

  auto* bar = Widget<QScrollBar>(renderer, probe.Regler);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->orientation(), Qt::Vertical);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 30000);
  // 30000 at the top: the bar runs from its top end as every bar does, so the model's 3000
  // lies 27000 from the top.
  EXPECT_FALSE(bar->invertedAppearance());
  EXPECT_EQ(bar->value(), 27000);
  EXPECT_EQ(bar->pageStep(), 10);

  // The hand covers its line: 650/15 = 43.3 to 1040/15 = 69.3 pixels, widened by its width.
  QWidget* hand = renderer.WidgetOf(probe.Hand);
  EXPECT_TRUE(hand->geometry().contains(QPoint(44, 43)));
  EXPECT_TRUE(hand->geometry().contains(QPoint(69, 43)));
  renderer.Unload(probe);
}

TEST(RendererTest, FontsAreMappedAndKeepTheirPoints) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  const QFont titel = renderer.WidgetOf(probe.Titel)->font();
  EXPECT_EQ(titel.family(), QStringLiteral("Liberation Sans"));
  EXPECT_DOUBLE_EQ(titel.pointSizeF(), 8.25);
  const QFont kommentar = renderer.WidgetOf(probe.Kommentar)->font();
  EXPECT_EQ(kommentar.family(), QStringLiteral("Liberation Mono"));
  EXPECT_DOUBLE_EQ(kommentar.pointSizeF(), 9.75);
  probe.Steuern.SetFont(Font{"MS Sans Serif", 12, true});
  const QFont steuern = renderer.WidgetOf(probe.Steuern)->font();
  EXPECT_EQ(steuern.family(), QStringLiteral("Liberation Sans"));
  EXPECT_TRUE(steuern.bold());
  EXPECT_DOUBLE_EQ(steuern.pointSizeF(), 12.0);
}

TEST(RendererTest, MenusCarryShortcutsChecksAndSeparators) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  QWidget* window = renderer.WidgetOf(probe);
  auto* bar = window->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), QStringLiteral("&Datei"));
  QMenu* datei = bar->actions()[0]->menu();
  ASSERT_NE(datei, nullptr);
  ASSERT_EQ(datei->actions().size(), 3);
  EXPECT_TRUE(datei->actions()[1]->isSeparator());

  QAction* neu = Action(window, "mnuNeu");
  EXPECT_EQ(neu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
  EXPECT_FALSE(Action(window, "mnuSpeichern")->isEnabled());
  EXPECT_EQ(Action(window, "mnuFenstergross")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  EXPECT_TRUE(Action(window, "mnuStatus")->isChecked());

  int clicks = 0;
  probe.neu.onClick = [&] { ++clicks; };
  neu->trigger();
  EXPECT_EQ(clicks, 1);

  // The model decides: a handler that ticks its item shows the tick.
  probe.gross.onClick = [&] { probe.gross.SetChecked(!probe.gross.checked); };
  Action(window, "mnuFenstergross")->trigger();
  EXPECT_TRUE(probe.gross.checked);
  EXPECT_TRUE(Action(window, "mnuFenstergross")->isChecked());

  probe.speichern.SetEnabled(true);
  EXPECT_TRUE(Action(window, "mnuSpeichern")->isEnabled());
  probe.status.SetVisible(false);
  EXPECT_FALSE(Action(window, "mnuStatus")->isVisible());
  probe.neu.SetCaption("&Neu anlegen");
  EXPECT_EQ(neu->text(), QStringLiteral("&Neu anlegen"));
}

TEST(RendererTest, ModelChangesReachTheWidgets) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  auto* panel = Widget<PanelWidget>(renderer, probe.Steuern);
  ASSERT_NE(panel, nullptr);

  probe.Steuern.SetCaption("412,33 €");
  EXPECT_EQ(panel->caption, QStringLiteral("412,33 €"));
  probe.Titel.SetCaption("Personalkosten:");
  EXPECT_EQ(Widget<QLabel>(renderer, probe.Titel)->text(), QStringLiteral("Personalkosten:"));
  probe.Regler.SetValue(2500);
  EXPECT_EQ(Widget<QScrollBar>(renderer, probe.Regler)->value(), 27500);  // counted from the top
  probe.Klasse(3).SetValue(true);
  EXPECT_TRUE(Widget<QRadioButton>(renderer, probe.Klasse(3))->isChecked());
  probe.Eingabe.SetText("0,850");
  EXPECT_EQ(Widget<QLineEdit>(renderer, probe.Eingabe)->text(), QStringLiteral("0,850"));
  probe.Kommentar.SetText("Zeile 1\r\nZeile 2");
  EXPECT_EQ(Widget<QPlainTextEdit>(renderer, probe.Kommentar)->toPlainText(), QStringLiteral("Zeile 1\nZeile 2"));
  probe.Soli.SetValue(1);
  EXPECT_TRUE(Widget<QCheckBox>(renderer, probe.Soli)->isChecked());
  probe.Steuern.SetVisible(false);
  EXPECT_TRUE(panel->isHidden());
  probe.Rahmen.SetEnabled(false);
  EXPECT_FALSE(renderer.WidgetOf(probe.Klasse(1))->isEnabled());  // disabled with its frame
  probe.Titel.SetForeColour(0x000000FF);
  EXPECT_EQ(renderer.WidgetOf(probe.Titel)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  probe.SetCaption("Tarvex 2023 [Neue Datei]");
  EXPECT_EQ(renderer.WidgetOf(probe)->windowTitle(), QStringLiteral("Tarvex 2023 [Neue Datei]"));

  // Fields written without a setter show after the next refresh.
  probe.Soli.caption = "ohne Solidaritätszuschlag";
  probe.Steuern.left = 3600;
  renderer.Refresh();
  // Wider than the box beside its indicator, the caption breaks at the blank, as the
  // runtime's check boxes wrap theirs.
  EXPECT_EQ(Widget<QCheckBox>(renderer, probe.Soli)->text(), QStringLiteral("ohne\nSolidaritätszuschlag"));
  EXPECT_EQ(panel->x(), 240);
}

TEST(RendererTest, UserActionsGoIntoTheModelWithTheirEvents) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  std::vector<std::string> log;
  probe.Regler.onChange = [&] { log.push_back("change " + std::to_string(probe.Regler.value())); };
  probe.Regler.onScroll = [&] { log.push_back("scroll " + std::to_string(probe.Regler.value())); };
  auto* bar = Widget<QScrollBar>(renderer, probe.Regler);

  // The bar counts from its top, where the model's 30000 lies: a step down (the arrow ▼, the
  // track below the thumb) takes off.
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // A drag: scroll while the thumb moves, change when it is let go.
  bar->setSliderDown(true);
  bar->setSliderPosition(26900);
  bar->setSliderPosition(26800);
  bar->setSliderDown(false);
  EXPECT_EQ(log, (std::vector<std::string>{"change 2999", "change 2989", "scroll 3100", "scroll 3200", "change 3200"}));
  EXPECT_EQ(probe.Regler.value(), 3200);
  // Without tracking the bar's value follows only when the thumb is let go; the model still
  // hears every position it passes.
  log.clear();
  bar->setTracking(false);
  bar->setSliderDown(true);
  bar->setSliderPosition(29600);
  bar->setSliderPosition(29500);
  EXPECT_EQ(log, (std::vector<std::string>{"scroll 400", "scroll 500"}));
  bar->setSliderDown(false);
  EXPECT_EQ(log, (std::vector<std::string>{"scroll 400", "scroll 500", "change 500"}));
  EXPECT_EQ(probe.Regler.value(), 500);

  // An option clicked clears the others of its group, in the model and on the screen.
  std::vector<int> klassen;
  probe.Klasse.ForEach([&](OptionButton& b) { b.onClick = [&klassen, &b] { klassen.push_back(b.index()); }; });
  probe.Klasse(1).SetValue(true);
  QTest::mouseClick(Widget<QRadioButton>(renderer, probe.Klasse(2)), Qt::LeftButton);
  EXPECT_TRUE(probe.Klasse(2).value());
  EXPECT_FALSE(probe.Klasse(1).value());
  EXPECT_FALSE(Widget<QRadioButton>(renderer, probe.Klasse(1))->isChecked());
  // Clicking the set button again keeps it set (and clicks again, as the runtime does).
  QTest::mouseClick(Widget<QRadioButton>(renderer, probe.Klasse(2)), Qt::LeftButton);
  EXPECT_TRUE(Widget<QRadioButton>(renderer, probe.Klasse(2))->isChecked());
  EXPECT_EQ(klassen, (std::vector<int>{1, 2, 2}));

  int soliClicks = 0;
  probe.Soli.onClick = [&] { ++soliClicks; };
  QTest::mouseClick(Widget<QCheckBox>(renderer, probe.Soli), Qt::LeftButton);
  EXPECT_EQ(probe.Soli.value(), 1);
  EXPECT_EQ(soliClicks, 1);

  std::vector<std::string> texts;
  probe.Eingabe.onChange = [&] { texts.push_back(probe.Eingabe.text()); };
  auto* edit = Widget<QLineEdit>(renderer, probe.Eingabe);
  edit->setFocus();
  QTest::keyClicks(edit, "25");
  EXPECT_EQ(texts, (std::vector<std::string>{"2", "25"}));

  probe.Kommentar.SetText("");
  QTest::keyClicks(Widget<QPlainTextEdit>(renderer, probe.Kommentar), "a");
  QTest::keyClick(Widget<QPlainTextEdit>(renderer, probe.Kommentar), Qt::Key_Return);
  QTest::keyClicks(Widget<QPlainTextEdit>(renderer, probe.Kommentar), "b");
  EXPECT_EQ(probe.Kommentar.text(), "a\r\nb");
  Settle();
}

TEST(RendererTest, MouseEventsReachOnlyTheControlUnderTheMouse) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  std::vector<std::string> log;
  int titelMoves = 0, bildMoves = 0;
  probe.Steuern.onMouseDown = [&](int16_t button) { log.push_back("Steuern down " + std::to_string(button)); };
  probe.Steuern.onClick = [&] { log.push_back("Steuern click"); };
  probe.Bild1.onClick = [&] { log.push_back("Bild1 click"); };
  probe.Bild1.onMouseDown = [&](int16_t) { log.push_back("Bild1 down"); };
  probe.Titel.onClick = [&] { log.push_back("Titel click"); };
  probe.Rahmen.onDblClick = [&] { log.push_back("Rahmen dblclick"); };
  probe.Titel.onMouseMove = [&] { ++titelMoves; };
  probe.Bild1.onMouseMove = [&] { ++bildMoves; };

  // Over a label in the work area only the label hears the mouse (its hint), not the area.
  QTest::mouseMove(renderer.WidgetOf(probe.Titel), QPoint(5, 5));
  EXPECT_GE(titelMoves, 1);
  EXPECT_EQ(bildMoves, 0);

  QWidget* panel = renderer.WidgetOf(probe.Steuern);
  QTest::mouseClick(panel, Qt::RightButton);
  QTest::mouseClick(panel, Qt::LeftButton);
  QTest::mouseClick(renderer.WidgetOf(probe.Titel), Qt::LeftButton);
  QTest::mouseDClick(renderer.WidgetOf(probe.Rahmen), Qt::LeftButton);
  EXPECT_EQ(bildMoves, 0);
  QTest::mouseClick(renderer.WidgetOf(probe.Bild1), Qt::LeftButton, {}, QPoint(390, 290));
  const std::vector<std::string> expected = {"Steuern down 2",  "Steuern down 1", "Steuern click", "Titel click",
                                             "Rahmen dblclick", "Bild1 down",     "Bild1 click"};
  EXPECT_EQ(log, expected);
}

// Leaving a box or pressing Enter in it judges its input; the focus the program moves
// reaches the widget.
TEST(RendererTest, FocusLeavingAndEnterValidateAndTheModelMovesTheFocus) {
  Probe probe;
  Renderer renderer;
  ShowActive(renderer, probe);
  std::vector<std::string> log;
  probe.Eingabe.onValidate = [&] { log.push_back("validate " + probe.Eingabe.text()); };
  probe.Eingabe.onLostFocus = [&] { log.push_back("lost"); };
  probe.Eingabe.onGotFocus = [&] { log.push_back("got"); };
  auto* edit = Widget<QLineEdit>(renderer, probe.Eingabe);

  probe.Eingabe.SetFocus();
  Settle();
  EXPECT_TRUE(edit->hasFocus());
  EXPECT_EQ(log, (std::vector<std::string>{"got"}));  // raised once, by the model

  QTest::keyClicks(edit, "1,");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(log, (std::vector<std::string>{"got", "validate 1,"}));

  // The focus moves on by the program: the box is judged and loses it.
  probe.Kommentar.SetFocus();
  Settle();
  EXPECT_TRUE(Widget<QPlainTextEdit>(renderer, probe.Kommentar)->hasFocus());
  EXPECT_EQ(log, (std::vector<std::string>{"got", "validate 1,", "validate 1,", "lost"}));

  // The user tabs back and away: the renderer raises the same events.
  log.clear();
  edit->setFocus(Qt::TabFocusReason);
  Widget<QPlainTextEdit>(renderer, probe.Kommentar)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(log, (std::vector<std::string>{"got", "validate 1,", "lost"}));
}

// A picture of the window (the picture commands, the pictures of the tests) shows no text
// cursor in the focused box: inside an empty focused box every pixel is its back colour. The
// box stays editable after the picture.
TEST(RendererTest, AWindowPictureShowsNoTextCursor) {
  Probe probe;
  Renderer renderer;
  ShowActive(renderer, probe);
  probe.Eingabe.SetText("");
  probe.Kommentar.SetText("");
  for (TextBox* box : {&probe.Eingabe, &probe.Kommentar}) {
    SCOPED_TRACE(box->name());
    box->SetFocus();
    Settle();
    QWidget* feld = renderer.WidgetOf(*box);
    ASSERT_TRUE(feld->hasFocus());
    const QImage bild = renderer.Grab(probe);
    const qreal dpr = bild.devicePixelRatio();
    // The box without its frame (4 pixels each side).
    const QRect innen(feld->mapTo(renderer.WidgetOf(probe), QPoint(4, 4)), feld->size() - QSize(8, 8));
    const QColor grund = bild.pixelColor(innen.topLeft() * dpr);
    int andere = 0;
    for (int y = innen.top(); y <= innen.bottom(); ++y) {
      for (int x = innen.left(); x <= innen.right(); ++x) {
        if (bild.pixelColor(QPoint(x, y) * dpr) != grund) ++andere;
      }
    }
    EXPECT_EQ(andere, 0);
    const auto* zeile = qobject_cast<QLineEdit*>(feld);
    const auto* text = qobject_cast<QPlainTextEdit*>(feld);
    EXPECT_FALSE(zeile ? zeile->isReadOnly() : text->isReadOnly());
  }
}

// An editable combo box is judged like a text box when it is left or Enter is pressed.
TEST(RendererTest, AnEditableComboIsValidatedOnLeavingAndEnter) {
  class Auswahl : public Form {
   public:
    Auswahl() : Form("Auswahl") {
      RegisterAll(Satz, Notiz);
      Satz.Move(120, 120, 1200, 315);
      Notiz.Move(120, 600, 1200, 315);
      SetClientSize(3000, 1500);
    }
    ComboBox Satz{"KVPLUSCmb"};
    TextBox Notiz{"Notiz"};
  } auswahl;
  Renderer renderer;
  ShowActive(renderer, auswahl);
  std::vector<std::string> log;
  auswahl.Satz.onValidate = [&] { log.push_back("validate " + auswahl.Satz.text()); };
  auto* combo = Widget<QComboBox>(renderer, auswahl.Satz);
  ASSERT_NE(combo, nullptr);
  auswahl.Satz.SetFocus();
  Settle();
  QTest::keyClicks(combo->lineEdit(), "1,");
  EXPECT_EQ(auswahl.Satz.text(), "1,");
  QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
  Widget<QLineEdit>(renderer, auswahl.Notiz)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(log, (std::vector<std::string>{"validate 1,", "validate 1,"}));
}

TEST(RendererTest, AFailingHandlerIsReportedAndTheWindowGoesOn) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  std::vector<std::string> reported;
  const EventFailureReporter reporter([&](const std::string& message) { reported.push_back(message); });
  probe.Eingabe.onChange = [] { throw std::overflow_error("Überlauf"); };
  auto* edit = Widget<QLineEdit>(renderer, probe.Eingabe);
  edit->setFocus();
  QTest::keyClicks(edit, "7");
  EXPECT_EQ(reported,
            (std::vector<std::string>{"Interner Fehler: Überlauf; die letzte Aktion wurde nicht ausgeführt."}));
  // A timer's failure is caught where the renderer delivers its tick.
  probe.Zeit.onTimer = [] { throw std::runtime_error("Uhr"); };
  probe.Zeit.SetInterval(1);
  probe.Zeit.SetEnabled(true);
  // Wait for the first tick; a busy machine may deliver it late.
  for (int i = 0; i < 500 && reported.size() < 2; ++i) QTest::qWait(10);
  probe.Zeit.SetEnabled(false);
  Settle();
  ASSERT_GE(reported.size(), 2u);
  EXPECT_EQ(reported[1], "Interner Fehler: Uhr; die letzte Aktion wurde nicht ausgeführt.");
  // The window still answers.
  probe.Eingabe.onChange = nullptr;
  QTest::keyClicks(edit, "8");
  EXPECT_EQ(probe.Eingabe.text(), "78");
}

// Under the guard of every test program a key that makes a handler fail fails the running
// test; a test that expects the internal error says so and passes.
TEST(RendererTest, AFailingHandlerFailsTheTestUnlessExpected) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  probe.Eingabe.onChange = [] { throw std::overflow_error("Überlauf"); };
  auto* edit = Widget<QLineEdit>(renderer, probe.Eingabe);
  edit->setFocus();
  EXPECT_NONFATAL_FAILURE(QTest::keyClicks(edit, "7"), "A handler failed: Interner Fehler: Überlauf");
  const support::InternalErrorExpected erwartet;
  QTest::keyClicks(edit, "8");
  EXPECT_EQ(erwartet.failures(),
            std::vector<std::string>{"Interner Fehler: Überlauf; die letzte Aktion wurde nicht ausgeführt."});
}

TEST(RendererTest, KeyHandlersRefuseOrReplaceTypedKeys) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  // Digits and the comma pass, a point becomes a comma, anything else is refused.
  probe.Eingabe.onKeyPress = [](int16_t& key) {
    if (key == '.') key = ',';
    if (!((key >= '0' && key <= '9') || key == ',' || key == 8)) key = 0;
  };
  auto* edit = Widget<QLineEdit>(renderer, probe.Eingabe);
  edit->setFocus();
  QTest::keyClicks(edit, "1a.5");
  QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Adiaeresis, Qt::NoModifier, QStringLiteral("ä"));
  QApplication::sendEvent(edit, &umlaut);
  EXPECT_EQ(probe.Eingabe.text(), "1,5");
  EXPECT_EQ(edit->text(), QStringLiteral("1,5"));
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(probe.Eingabe.text(), "1,");
}

// Typing into the boxes the renderer shows, with real key events: over a selected text the
// first key replaces the selection and the next keys follow it; without a selection the keys
// go in at the caret. Every kind of box: one that selects its text when it gets the focus,
// one with a key handler that turns a point into a comma, a password box and a multi-line
// box.
TEST(RendererTest, TypingReplacesTheSelectionAndInsertsAtTheCaret) {
  using mainwindow::testing::Erwartet;
  using mainwindow::testing::Stelle;
  using mainwindow::testing::Tippen;
  class Boxes : public Form {
   public:
    Boxes() : Form("Boxes") {
      RegisterAll(Markierend, Gefiltert, Passwort, Mehrzeilig);
      int top = 120;
      for (TextBox* box : {&Markierend, &Gefiltert, &Passwort, &Mehrzeilig}) {
        box->Move(120, top, 2400, box == &Mehrzeilig ? 705 : 315);
        top += 900;
      }
      Markierend.onGotFocus = [this] { Markierend.SelectAll(); };
      Gefiltert.onGotFocus = [this] { Gefiltert.SelectAll(); };
      Gefiltert.onKeyPress = [](int16_t& key) {
        if (key == '.') key = ',';
      };
      Passwort.passwordChar = "*";
      Passwort.onGotFocus = [this] { Passwort.SelectAll(); };
      Mehrzeilig.multiLine = true;
      SetClientSize(3000, 4200);
      SetCaption("Boxes");
    }
    TextBox Markierend{"Markierend"}, Gefiltert{"Gefiltert"}, Passwort{"Passwort"}, Mehrzeilig{"Mehrzeilig"};
  };
  struct Case {
    const char* box;
    std::string before;
    std::string typed;
    std::string shown;  // what a typed point becomes
  };
  const Case cases[] = {
      {"Markierend", "160", "170", "170"},
      {"Gefiltert", "14,6", "15.5", "15,5"},
      {"Passwort", "geheim", "Kennwort", "Kennwort"},
      {"Mehrzeilig", "Zeile", "neu", "neu"},
  };
  for (const Stelle stelle : {Stelle::Markiert, Stelle::Anfang, Stelle::Mitte, Stelle::Ende}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.box) + ", " + mainwindow::testing::Name(stelle));
      Boxes form;
      Renderer renderer;
      renderer.Show(form);
      TextBox& box = *dynamic_cast<TextBox*>(form.Find(c.box));
      box.SetText(c.before);
      renderer.Refresh();
      Tippen(renderer, box, stelle, QString::fromStdString(c.typed));
      const std::string expected = Erwartet(c.before, stelle, c.shown);
      EXPECT_EQ(box.text(), expected);
      EXPECT_EQ(mainwindow::testing::Angezeigt(renderer.WidgetOf(box)).toStdString(), expected);
    }
  }
}

// A multi-line box takes part in the tab order like every box: Tab moves on, Shift+Tab back
// (to the box before it), the text untouched; Ctrl+Tab types the tab at the caret, and a
// locked box takes none.
TEST(RendererTest, AMultiLineBoxLeavesByTabAndTypesATabByCtrlTab) {
  Probe probe;
  Renderer renderer;
  ShowActive(renderer, probe);
  probe.Kommentar.SetText("ab");
  renderer.Refresh();
  auto* edit = Widget<QPlainTextEdit>(renderer, probe.Kommentar);
  edit->setFocus();
  Settle();
  QTest::keyClick(edit, Qt::Key_Tab);
  Settle();
  EXPECT_NE(QApplication::focusWidget(), edit);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), edit);
  QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), renderer.WidgetOf(probe.Eingabe));
  EXPECT_EQ(probe.Kommentar.text(), "ab");

  edit->setFocus();
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(1);
  edit->setTextCursor(cursor);
  QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(probe.Kommentar.text(), "a\tb");
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("a\tb"));
  EXPECT_EQ(QApplication::focusWidget(), edit);

  probe.Kommentar.SetLocked(true);
  renderer.Refresh();
  QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(probe.Kommentar.text(), "a\tb");
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("a\tb"));
}

// A paste into the multi-line box from a clipboard whose data holds no format (nobody owns
// the clipboard, or its owner has ended): the box keeps its text, by the paste keys and by the
// editor's own paste. A clipboard with text still pastes. The bare paste runs in a child first,
// so that a crash fails this test instead of ending the test program.
void PasteFromAClipboardWithoutData(Renderer& renderer, Probe& probe) {
  ShowActive(renderer, probe);
  auto* edit = Widget<QPlainTextEdit>(renderer, probe.Kommentar);
  edit->setFocus();
  QGuiApplication::clipboard()->setMimeData(new QMimeData);
  edit->paste();
}

TEST(RendererTest, AMultiLineBoxPastesNothingFromAClipboardWithoutData) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Probe probe;
        Renderer renderer;
        PasteFromAClipboardWithoutData(renderer, probe);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  if (HasFailure()) return;

  Probe probe;
  Renderer renderer;
  probe.Kommentar.SetText("Zeile");
  PasteFromAClipboardWithoutData(renderer, probe);
  auto* edit = Widget<QPlainTextEdit>(renderer, probe.Kommentar);
  ASSERT_TRUE(edit->hasFocus());
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(probe.Kommentar.text(), "Zeile");
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("Zeile"));

  QGuiApplication::clipboard()->setText(QStringLiteral(" neu"));
  edit->moveCursor(QTextCursor::End);
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  Settle();
  EXPECT_EQ(probe.Kommentar.text(), "Zeile neu");
  QGuiApplication::clipboard()->clear();
}

TEST(RendererTest, TheFormPreviewsKeys) {
  Probe probe;
  probe.keyPreview = true;
  Renderer renderer;
  renderer.Show(probe);
  std::vector<std::pair<int, int>> keys;
  probe.onKeyDown = [&](int16_t& key, int16_t shift) {
    keys.emplace_back(key, shift);
    if (key == 'Q') key = 0;  // taken: the text box never sees it
  };
  auto* edit = Widget<QLineEdit>(renderer, probe.Eingabe);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_H, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Q);
  QTest::keyClick(edit, Qt::Key_7);
  // The modifier keys go down first, each counting itself as held.
  const std::vector<std::pair<int, int>> expected = {{17, 2}, {72, 2},  {16, 1}, {17, 3},
                                                     {18, 7}, {113, 7}, {81, 0}, {55, 0}};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(probe.Eingabe.text(), "7");
}

TEST(RendererTest, TheEnlargedFormShowsItsScaledTwips) {
  Probe probe;
  Renderer renderer;
  renderer.Show(probe);
  probe.SetAutoScale(true);
  probe.Resize(probe.width - probe.scaleWidth + 9000, probe.height - probe.scaleHeight + 6750);
  QWidget* client = renderer.WidgetOf(probe)->findChild<QWidget*>(QStringLiteral("client"));
  EXPECT_EQ(client->size(), QSize(600, 450));  // 9000 x 6750 twips
  // Steuern at 3000, 1320; 1845 x 300 becomes 4500, 1980; 2768 x 450 twips:
  // left 300, top 132, right 7268/15 = 484.5 -> 485, bottom 2430/15 = 162.
  EXPECT_EQ(renderer.WidgetOf(probe.Steuern)->geometry(), QRect(300, 132, 185, 30));
  EXPECT_DOUBLE_EQ(renderer.WidgetOf(probe.Titel)->font().pointSizeF(), 8.25 * 1.5);
}

TEST(RendererTest, TimersTickWhileEnabled) {
  Probe probe;
  Renderer renderer;
  int ticks = 0;
  probe.Zeit.onTimer = [&] { ++ticks; };
  probe.Zeit.SetInterval(5);
  renderer.Show(probe);
  for (int waited = 0; ticks < 2 && waited < 2000; waited += 10) QTest::qWait(10);
  EXPECT_GE(ticks, 2);
  probe.Zeit.SetEnabled(false);
  const int stopped = ticks;
  QTest::qWait(50);
  EXPECT_EQ(ticks, stopped);
}

// A dialog that hides itself from its OK button, as the windows of the program do.
class Rueckfrage : public Form {
 public:
  Rueckfrage() : Form("Rueckfrage") {
    RegisterAll(Betrag, OK);
    Betrag.Move(120, 120, 1500, 315);
    OK.caption = "OK";
    OK.defaultButton = true;
    OK.Move(120, 600, 1200, 375);
    OK.onClick = [this] { Hide(); };
    SetClientSize(3000, 1200);
  }
  TextBox Betrag{"Betrag"};
  CommandButton OK{"OK"};
};

TEST(RendererTest, AModalFormReturnsWhenItHidesItself) {
  Rueckfrage dialog;
  Renderer renderer;
  bool wasModal = false;
  QTimer::singleShot(0, [&] {
    wasModal = QApplication::activeModalWidget() == renderer.WidgetOf(dialog) && dialog.shownModal();
    QTest::keyClicks(Widget<QLineEdit>(renderer, dialog.Betrag), "100");
    QTest::mouseClick(Widget<QPushButton>(renderer, dialog.OK), Qt::LeftButton);
  });
  renderer.ShowModal(dialog);
  EXPECT_TRUE(wasModal);
  EXPECT_FALSE(dialog.visible);
  EXPECT_FALSE(dialog.shownModal());
  EXPECT_TRUE(dialog.loaded());
  EXPECT_EQ(dialog.Betrag.text(), "100");

  // Enter presses the default button.
  QTimer::singleShot(0, [&] { QTest::keyClick(Widget<QLineEdit>(renderer, dialog.Betrag), Qt::Key_Return); });
  renderer.ShowModal(dialog);
  EXPECT_FALSE(dialog.visible);
}

// A modal form over a window that wishes the always-on-top layer is transient for that window,
// and the window leaves the layer while the form is open, on its one native window; a message
// box the form opens lies in front of the form, also while no window is active (the window
// manager has not yet activated the form). Closed, the window is back in the layer.
TEST(RendererTest, AModalFormAndItsBoxesLieInFrontOfTheWindowTheyBlock) {
  Probe haupt;
  Renderer renderer;
  ShowActive(renderer, haupt);
  haupt.SetTopMost(true);
  Settle();
  QWidget* hauptfenster = renderer.WidgetOf(haupt);
  ASSERT_TRUE(InTopLayer(hauptfenster));
  const WId kennung = hauptfenster->winId();
  Rueckfrage dialog;
  QtMessageService meldungen;
  const QWindow* dialogVor = nullptr;
  const QWindow* boxVor = nullptr;
  bool hauptObenMitDialog = true, hauptObenMitBox = true;
  QTimer::singleShot(0, [&] {
    QWidget* fenster = renderer.WidgetOf(dialog);
    dialogVor = fenster->windowHandle() ? fenster->windowHandle()->transientParent() : nullptr;
    hauptObenMitDialog = InTopLayer(hauptfenster);
    QApplication::setActiveWindow(nullptr);
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      boxVor = box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
      hauptObenMitBox = InTopLayer(hauptfenster);
      box->defaultButton()->click();
    });
    meldungen.MsgBox("Betrag fehlt", msg::kOkOnly, "");
    dialog.Hide();
  });
  renderer.ShowModal(dialog);
  EXPECT_EQ(dialogVor, hauptfenster->windowHandle());
  EXPECT_FALSE(hauptObenMitDialog);
  EXPECT_EQ(boxVor, renderer.WidgetOf(dialog)->windowHandle());
  EXPECT_FALSE(hauptObenMitBox);
  EXPECT_TRUE(InTopLayer(hauptfenster));
  EXPECT_EQ(hauptfenster->winId(), kennung);
  // Unticked, the window leaves the layer on the same native window.
  haupt.SetTopMost(false);
  Settle();
  EXPECT_FALSE(InTopLayer(hauptfenster));
  EXPECT_EQ(hauptfenster->winId(), kennung);
}

// A form shown modal is a dialog-type window whatever its border, the type for which the X11
// platform writes the transient hint, and transient for the window it blocks; a sizable
// border stays sizable and a fixed one fixed. The window shown without blocking stays a plain
// window (a dialog type without a parent would be made transient for the whole program).
TEST(RendererTest, AModalFormIsADialogTypeWindowWhateverItsBorder) {
  struct Case {
    BorderStyle border;
    Qt::WindowType type;
    bool sizable;
  };
  const Case cases[] = {
      {BorderStyle::FixedSingle, Qt::Dialog, false},    {BorderStyle::Sizable, Qt::Dialog, true},
      {BorderStyle::FixedDialog, Qt::Dialog, false},    {BorderStyle::None, Qt::Dialog, false},
      {BorderStyle::SizableToolWindow, Qt::Tool, true},
  };
  Probe haupt;
  Renderer renderer;
  ShowActive(renderer, haupt);
  QWidget* hauptfenster = renderer.WidgetOf(haupt);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.border));
    Rueckfrage dialog;
    dialog.borderStyle = c.border;
    Qt::WindowType type = Qt::Widget;
    bool sizable = false;
    const QWindow* parent = nullptr;
    QTimer::singleShot(0, [&] {
      const QWidget* fenster = renderer.WidgetOf(dialog);
      type = fenster->windowType();
      sizable = fenster->minimumSize() != fenster->maximumSize();
      parent = fenster->windowHandle() ? fenster->windowHandle()->transientParent() : nullptr;
      dialog.Hide();
    });
    renderer.ShowModal(dialog);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(sizable, c.sizable);
    EXPECT_EQ(parent, hauptfenster->windowHandle());
  }
  EXPECT_EQ(hauptfenster->windowType(), Qt::Window);
}

// The key of a menu entry runs the entry with the focus in a box, one-line or multi-line, and
// the box keeps its selected text: Ctrl+N, and Shift+Del, which the editor would take as cut.
// A key of no entry keeps its editing meaning: Ctrl+A selects the whole text.
TEST(RendererTest, MenuKeysRunTheirEntryWhereverTheFocusIs) {
  Probe probe;
  Renderer renderer;
  ShowActive(renderer, probe);
  int neu = 0, gross = 0;
  probe.neu.onClick = [&] { ++neu; };
  probe.gross.onClick = [&] { ++gross; };
  for (TextBox* box : {&probe.Eingabe, &probe.Kommentar}) {
    SCOPED_TRACE(box->name());
    box->SetText("14,6");
    Settle();
    QWidget* feld = renderer.WidgetOf(*box);
    feld->setFocus();
    Settle();
    if (auto* zeile = qobject_cast<QLineEdit*>(feld)) zeile->selectAll();
    if (auto* mehr = qobject_cast<QPlainTextEdit*>(feld)) mehr->selectAll();
    QTest::keyClick(feld, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(feld, Qt::Key_Delete, Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(box->text(), "14,6");
  }
  EXPECT_EQ(neu, 2);
  EXPECT_EQ(gross, 2);
  auto* zeile = Widget<QLineEdit>(renderer, probe.Eingabe);
  zeile->setFocus();
  zeile->setCursorPosition(0);
  QTest::keyClick(zeile, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(zeile->selectedText(), QStringLiteral("14,6"));
}

// A menu key that reaches the window as a plain key press, past Qt's shortcuts (the X server
// gave the window the key before Qt knew it as the active window), runs its entry once.
TEST(RendererTest, AMenuKeyPastTheShortcutsRunsItsEntryOnce) {
  Probe probe;
  Renderer renderer;
  ShowActive(renderer, probe);
  int neu = 0;
  probe.neu.onClick = [&] { ++neu; };
  QWidget* feld = renderer.WidgetOf(probe.Eingabe);
  feld->setFocus();
  Settle();
  QKeyEvent taste(QEvent::KeyPress, Qt::Key_N, Qt::ControlModifier);
  QCoreApplication::sendEvent(feld, &taste);
  Settle();
  EXPECT_EQ(neu, 1);
  QTest::keyClick(feld, Qt::Key_N, Qt::ControlModifier);  // through the shortcuts: once too
  Settle();
  EXPECT_EQ(neu, 2);
}

TEST(RendererTest, TheCloseBoxAsksTheFormAndUnloadingClosesTheWindow) {
  Probe probe;
  Renderer renderer;
  int16_t keepOpen = -1;
  std::vector<int> modes;
  probe.onQueryUnload = [&](int16_t& cancel, int16_t mode) {
    modes.push_back(mode);
    cancel = keepOpen;
  };
  renderer.Show(probe);
  QPointer<QWidget> window = renderer.WidgetOf(probe);
  window->close();
  EXPECT_TRUE(probe.loaded());
  EXPECT_TRUE(window->isVisible());
  keepOpen = 0;
  window->close();
  EXPECT_FALSE(probe.loaded());
  EXPECT_FALSE(window->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(modes, (std::vector<int>{unload::kControlMenu, unload::kControlMenu}));
  // The model stays usable, and showing it again makes a new window.
  probe.Steuern.SetCaption("bleibt");
  renderer.Show(probe);
  EXPECT_TRUE(renderer.WidgetOf(probe)->isVisible());
  EXPECT_EQ(Widget<PanelWidget>(renderer, probe.Steuern)->caption, QStringLiteral("bleibt"));
  keepOpen = 0;
  renderer.Unload(probe);
  EXPECT_EQ(renderer.WidgetOf(probe.Steuern), nullptr);
}

TEST(RendererTest, TabStripsShowTheControlsOfTheirCurrentPage) {
  class Reiter : public Form {
   public:
    Reiter() : Form("Op") {
      RegisterAll(Tabs, Satz, Betrag);
      Tabs.SetTabs({"SV", "Einmal"});
      Tabs.Move(0, 0, 4500, 3000);
      Tabs.AddToPage(0, Satz);
      Tabs.AddToPage(1, Betrag);
      Satz.Move(120, 600, 1000, 315);
      Betrag.Move(120, 600, 1000, 315);
      SetClientSize(4500, 3000);
    }
    TabStrip Tabs{"SSTab1"};
    TextBox Satz{"Satz"};
    TextBox Betrag{"Betrag"};
  } reiter;
  Renderer renderer;
  renderer.Show(reiter);
  EXPECT_FALSE(renderer.WidgetOf(reiter.Satz)->isHidden());
  EXPECT_TRUE(renderer.WidgetOf(reiter.Betrag)->isHidden());
  std::vector<int> clicks;
  reiter.Tabs.onClick = [&](int previous) { clicks.push_back(previous); };
  auto* tabBar = renderer.WidgetOf(reiter.Tabs)->findChild<QTabBar*>();
  ASSERT_NE(tabBar, nullptr);
  tabBar->setCurrentIndex(1);  // as a click on the tab does
  EXPECT_EQ(reiter.Tabs.tab(), 1);
  EXPECT_TRUE(renderer.WidgetOf(reiter.Satz)->isHidden());
  EXPECT_FALSE(renderer.WidgetOf(reiter.Betrag)->isHidden());
  EXPECT_EQ(clicks, std::vector<int>{0});
  reiter.Tabs.SetTab(0);
  EXPECT_EQ(tabBar->currentIndex(), 0);
}

// The settings dialog's shape: a frame per page of a tab strip, options and value labels in
// the frames.
class Seiten : public Form {
 public:
  Seiten() : Form("Op") {
    RegisterAll(Tabs, Soz, Satz, Art);
    Tabs.SetTabs({"SV", "Einmal"});
    Tabs.Move(0, 300, 4500, 2700);  // a free strip of the window above it
    for (int i = 0; i <= 1; ++i) {
      Tabs.AddToPage(i, Soz(i));
      Soz(i).Move(60, 400, 4380, 2200);
    }
    Satz.parent = &Soz(0);
    Satz.border = true;
    Satz.Move(120, 240, 900, 255);
    Art.ForEach([this](OptionButton& b) {
      b.parent = &Soz(1);
      b.caption = b.index() == 0 ? "auto" : "genau";
      b.Move(120 + b.index() * 1200, 240, 1100, 255);
      Gruppe.Add(b);
    });
    SetClientSize(4500, 3000);
  }
  TabStrip Tabs{"SSTab1"};
  ControlArray<Frame> Soz{"Soz", 0, 1};
  Label Satz{"SatzKrank"};
  ControlArray<OptionButton> Art{"variante", 0, 1};
  OptionGroup Gruppe;
};

TEST(RendererTest, ControlsInAFrameOfAPageShowOnlyOnThatPage) {
  Seiten seiten;
  Renderer renderer;
  renderer.Show(seiten);
  EXPECT_TRUE(renderer.WidgetOf(seiten.Satz)->isVisible());
  EXPECT_FALSE(renderer.WidgetOf(seiten.Art(0))->isVisible());
  seiten.Tabs.SetTab(1);
  renderer.Refresh();
  EXPECT_FALSE(renderer.WidgetOf(seiten.Satz)->isVisible());
  EXPECT_TRUE(renderer.WidgetOf(seiten.Art(1))->isVisible());
}

TEST(RendererTest, DoubleClicksOfOptionsAndLabelsAndChangesOfLabelsReachTheModel) {
  Seiten seiten;
  Renderer renderer;
  renderer.Show(seiten);
  std::vector<std::string> log;
  seiten.Art.ForEach([&log](OptionButton& b) {
    const std::string name = b.caption;
    b.onClick = [&log, name] { log.push_back(name + " click"); };
    b.onDblClick = [&log, name] { log.push_back(name + " dblclick"); };
  });
  seiten.Satz.onDblClick = [&] { log.push_back("Satz dblclick"); };
  seiten.Satz.onChange = [&] { log.push_back("Satz change " + seiten.Satz.caption()); };
  int formMoves = 0, rahmenMoves = 0;
  seiten.onMouseMove = [&] { ++formMoves; };
  seiten.Soz(0).onMouseMove = [&] { ++rahmenMoves; };

  // On a label: its double click; a caption set from code raises its change and reaches the widget.
  QTest::mouseDClick(renderer.WidgetOf(seiten.Satz), Qt::LeftButton);
  seiten.Satz.SetCaption("14,6");
  renderer.Refresh();
  EXPECT_EQ(Widget<QLabel>(renderer, seiten.Satz)->text(), QStringLiteral("14,6"));
  // On an option: the first click sets it, the second makes the double click and no second click.
  seiten.Tabs.SetTab(1);
  renderer.Refresh();
  // As the window system sends a double click: a click, then press, double click, release.
  QWidget* genau = renderer.WidgetOf(seiten.Art(1));
  QTest::mouseClick(genau, Qt::LeftButton);
  QTest::mousePress(genau, Qt::LeftButton);
  QTest::mouseDClick(genau, Qt::LeftButton);
  QTest::mouseRelease(genau, Qt::LeftButton);
  EXPECT_TRUE(seiten.Art(1).value());
  // A click after it is a click again.
  QTest::mouseClick(renderer.WidgetOf(seiten.Art(0)), Qt::LeftButton);
  EXPECT_EQ(log, (std::vector<std::string>{"Satz dblclick", "Satz change 14,6", "genau click", "genau dblclick",
                                           "auto click"}));
  EXPECT_TRUE(seiten.Art(0).value());
  EXPECT_FALSE(seiten.Art(1).value());

  // The mouse over a free area of the window reaches the form, over a frame only the frame.
  seiten.Tabs.SetTab(0);
  renderer.Refresh();
  QWidget* client = renderer.WidgetOf(seiten.Tabs)->parentWidget();
  QTest::mouseMove(client, QPoint(2, 2));
  EXPECT_GE(formMoves, 1);
  const int ueberFenster = formMoves;
  QTest::mouseMove(renderer.WidgetOf(seiten.Soz(0)), QPoint(200, 120));
  EXPECT_GE(rahmenMoves, 1);
  EXPECT_EQ(formMoves, ueberFenster);
}

TEST(RendererTest, UnknownKindsTakeAWidgetFromAFactory) {
  class MitDiagramm : public Form {
   public:
    MitDiagramm() : Form("Lohn") {
      RegisterAll(RMChartX1);
      RMChartX1.Move(150, 150, 4035, 1725);
      SetClientSize(4500, 2000);
    }
    Control RMChartX1{"RMChartX1"};
  } form;
  Renderer renderer;
  renderer.AddWidgetFactory([](Control& c, QWidget* parent) -> QWidget* {
    return c.name() == "RMChartX1" ? new QLabel(QStringLiteral("Torte"), parent) : nullptr;
  });
  renderer.Show(form);
  auto* chart = Widget<QLabel>(renderer, form.RMChartX1);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->text(), QStringLiteral("Torte"));
  EXPECT_EQ(chart->geometry(), QRect(10, 10, 269, 115));  // 150/15; right 4185/15 = 279, bottom 1875/15 = 125
  form.RMChartX1.SetVisible(false);
  EXPECT_TRUE(chart->isHidden());
}

TEST(RendererTest, AGrabbedFormIsSavedAsPng) {
  Probe probe;
  probe.Steuern.SetCaption("");
  Renderer renderer;
  renderer.Show(probe);
  const QImage picture = renderer.Grab(probe);
  ASSERT_FALSE(picture.isNull());
  QWidget* window = renderer.WidgetOf(probe);
  EXPECT_EQ(picture.size() / picture.devicePixelRatio(), window->size());
  const QString path = QDir(QStringLiteral(TARVEX_TEST_OUTPUT)).filePath(QStringLiteral("probe.png"));
  ASSERT_TRUE(picture.save(path, "PNG"));
  EXPECT_TRUE(QImage(path).size() == picture.size());
  // Inside the result panel's bevel its back colour 0x00FFFFC0 shows: red C0, green FF, blue FF.
  const QPoint inside = renderer.WidgetOf(probe.Steuern)->mapTo(window, QPoint(4, 4));
  EXPECT_EQ(picture.pixelColor(inside * picture.devicePixelRatio()), QColor(0xC0, 0xFF, 0xFF));
  // And the work area's 0x00E0E0E0 around it.
  const QPoint area = renderer.WidgetOf(probe.Bild1)->mapTo(window, QPoint(390, 295));
  EXPECT_EQ(picture.pixelColor(area * picture.devicePixelRatio()), QColor(0xE0, 0xE0, 0xE0));
}

}  // namespace
}  // namespace tarvex::platform::qt
