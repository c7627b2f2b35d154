// Every input box of the main window as the Qt input box shows it (offscreen): the prompt
// the window asks with, broken where its text has its line ends and wrapped within a box no
// wider than the main window (9570 twips, 638 pixels at 96 dpi).

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QString>
#include <functional>
#include <string>

#include "platform/forms/event.hpp"
#include "platform/qt/input_box.hpp"
#include "tests/mainwindow_qt/anwendung.hpp"
#include "tests/support/hauptfenster_fixture.hpp"

namespace tarvex::mainwindow {
namespace {

constexpr int16_t kDMJahr = 99;  // 1999: amounts in DM

TEST(Eingabeaufforderungen, JedeBrichtUmUndBleibtSchmalerAlsDasHauptfenster) {
  testing::Anwendung();
  struct Fall {
    const char* name;
    int16_t jahr;
    std::function<void(Lohn&)> oeffnen;
    const char* ersteZeile;  // the prompt's first line, as the window asks
  };
  const Fall faelle[] = {
      {"Brutto", 123, [](Lohn& l) { l.mnuDirekt.Click(); }, "Bitte geben Sie Ihr Brutto-Monatseinkommen"},
      {"Brutto in DM", kDMJahr, [](Lohn& l) { l.mnuDirekt.Click(); }, "Bitte geben Sie Ihr Brutto-Monatseinkommen"},
      {"Euro-Eingabe im DM-Jahr", kDMJahr, [](Lohn& l) { l.BruttoEinkommen.MouseDown(platform::kRightButton); },
       "Bitte geben Sie Ihr Brutto-Monatseinkommen"},
      {"Frei- und Hinzurechnungsbetrag", 123, [](Lohn& l) { l.SonstFreiBetrag_Click(); },
       "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den Monat bezogenen "
       "(+)Frei/(-)Hinzurechnungs- Betrag in €"},
      {"Freibetrag vor 2000", kDMJahr, [](Lohn& l) { l.SonstFreiBetrag_Click(); },
       "Bitte geben Sie den zusätzlichen und auf Ihrer Lohnsteuerkarte eingetragenen und auf den Monat bezogenen "
       "Freibetrag in DM ein."},
      {"Konstanter Steuersatz", 123, [](Lohn& l) { l.Anfangsfeld_Click(); },
       "Bitte geben Sie einen vom Anfangssteuersatz abweichenden konstanten Steuersatz in % ein!"},
      {"Wunschnetto", 123, [](Lohn& l) { l.mnuVorweg.Click(); }, "Geben Sie bitte das Nettoeinkommen in "},
      {"Euro-Netto im DM-Jahr", kDMJahr, [](Lohn& l) { l.mnuneteur.Click(); },
       "Geben Sie bitte das Nettoeinkommen in Euro ein, "},
      {"Personalkosten", 123, [](Lohn& l) { l.mnupers.Click(); }, "Geben Sie bitte die Personalkosten ein, "},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testing::Hauptfenster h(f.jahr);
    h.lohn.GeldEingabe.SetValue(2500);
    h.dienste.inputs.answers.push_back({"", true});
    f.oeffnen(h.lohn);
    ASSERT_EQ(h.dienste.inputs.asked.size(), 1u);
    const auto& gefragt = h.dienste.inputs.asked[0];
    const QString prompt = QString::fromStdString(gefragt.prompt);
    EXPECT_TRUE(prompt.startsWith(QString::fromUtf8(f.ersteZeile))) << gefragt.prompt;
    auto dialog = platform::qt::BuildInputDialog(gefragt.prompt, gefragt.title, gefragt.defaultText);
    dialog->show();
    QApplication::processEvents();
    EXPECT_LE(dialog->width(), 638);
    // Each line of the text stands on a line of its own: the label shows at least as many
    // lines as the text has.
    const auto* label = dialog->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    const qsizetype zeilen = QString(prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).count(u'\n') +
                             QString(prompt).remove(QStringLiteral("\r\n")).count(u'\r') + 1;
    EXPECT_GE(label->height(), zeilen * label->fontMetrics().lineSpacing());
    dialog->hide();
  }
}

}  // namespace
}  // namespace tarvex::mainwindow
