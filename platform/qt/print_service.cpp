#include "platform/qt/print_service.hpp"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "platform/qt/conversions.hpp"
#include "platform/qt/mouse_pointer.hpp"

namespace tarvex::platform::qt {

namespace {

PrintResult Fehler(int nummer, const std::string& beschreibung, const std::string& ziel) {
  return {PrintResult::Status::Failed, nummer, beschreibung, ziel};
}

QFont Schrift(const PrintFont& font) {
  QFont f(MappedFamily(font.name));
  f.setPointSizeF(font.size);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  return f;
}

// The PDF file suggested for a job: its title in the documents folder.
std::string Vorschlag(const std::string& titel) {
  QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (ordner.isEmpty() || !QDir(ordner).exists()) ordner = QDir::homePath();
  QString name = ToQString(titel.empty() ? std::string("Druck") : titel);
  for (QChar& c : name) {
    if (c == u'/' || c == u'\\' || c == u':') c = u'-';
  }
  return ToStd(QDir(ordner).filePath(name + QStringLiteral(".pdf")));
}

}  // namespace

QtPrintService::QtPrintService(FileDialogService& files) : files_(files) {}

std::vector<std::string> QtPrintService::Printers() const {
  std::vector<std::string> liste;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) liste.push_back(ToStd(name));
  liste.emplace_back(kPdfPrinterName);
  return liste;
}

std::string QtPrintService::CurrentPrinter() const {
  if (!current_.empty()) return current_;
  const QString standard = QPrinterInfo::defaultPrinterName();
  if (!standard.isEmpty()) return ToStd(standard);
  const QStringList installiert = QPrinterInfo::availablePrinterNames();
  return installiert.isEmpty() ? std::string(kPdfPrinterName) : ToStd(installiert.first());
}

bool QtPrintService::SetCurrentPrinter(const std::string& name) {
  const std::vector<std::string> liste = Printers();
  if (std::find(liste.begin(), liste.end(), name) == liste.end()) return false;
  current_ = name;
  return true;
}

PrintResult QtPrintService::Print(const PrintJob& job) {
  const std::string ziel = CurrentPrinter();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(ToQString(job.title));
  std::string wohin = ziel;
  if (ziel == kPdfPrinterName) {
    const std::optional<std::string> datei =
        files_.SaveFile("Druck als PDF-Datei speichern", "PDF-Dateien (*.pdf)|*.pdf|", Vorschlag(job.title), "pdf");
    if (!datei || datei->empty()) return {PrintResult::Status::Cancelled, 0, {}, ziel};
    wohin = *datei;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(ToQString(wohin));
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
  } else {
    printer.setPrinterName(ToQString(ziel));
    if (!printer.isValid() || printer.printerName() != ToQString(ziel)) {
      return Fehler(kNoPrinterErrorNumber, "Der Drucker \"" + ziel + "\" ist nicht verfügbar", ziel);
    }
  }

  // The hourglass while the job is drawn and sent, restored however the job ends.
  QtMousePointer zeiger;
  const BusyPointer sanduhr(zeiger);
  QPainter painter;
  if (!painter.begin(&printer)) {
    return Fehler(kPrinterErrorNumber,
                  ziel == kPdfPrinterName ? "Die Datei \"" + wohin + "\" kann nicht geschrieben werden"
                                          : "Der Drucker \"" + ziel + "\" nimmt keinen Druckauftrag an",
                  wohin);
  }

  // The painter's origin is the top left corner of the printable area, in device pixels.
  const double proMm = printer.resolution() / 25.4;
  const double links = job.leftMm * proMm;
  const double breite = std::max(1.0, printer.width() - (job.leftMm + job.rightMm) * proMm);
  const double oben = job.topMm * proMm;
  const double unten = printer.height() - job.bottomMm * proMm;
  double y = oben;
  bool seiteFehlt = false;

  for (const PrintLine& zeile : job.lines) {
    const QFont schrift = Schrift(zeile.font);
    const QFontMetricsF masse(schrift, &printer);
    QTextOption option;
    // The layout widens tab stops by the device's resolution over the screen's 96 dpi.
    option.setTabStopDistance(job.tabStopMm * proMm * 96.0 / printer.logicalDpiY());
    option.setWrapMode(zeile.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    QTextLayout layout(ToQString(zeile.text), schrift, &printer);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<QTextLine> teile;
    for (QTextLine teil = layout.createLine(); teil.isValid(); teil = layout.createLine()) {
      teil.setLineWidth(breite);
      teil.setPosition(QPointF(0, 0));  // each part is drawn at its own place below
      teile.push_back(teil);
    }
    layout.endLayout();
    const int anzahl = std::max<int>(1, static_cast<int>(teile.size()));
    for (int i = 0; i < anzahl; ++i) {
      const double hoehe = masse.lineSpacing();
      if (y + hoehe > unten && y > oben) {
        if (!printer.newPage()) {
          seiteFehlt = true;
          break;
        }
        y = oben;
      }
      if (i < static_cast<int>(teile.size())) {
        painter.save();
        painter.setClipRect(QRectF(links, y, breite, hoehe));  // a line is cut off at the right margin
        teile[static_cast<size_t>(i)].draw(&painter, QPointF(links, y));
        painter.restore();
      }
      y += hoehe;
    }
    if (seiteFehlt) break;
  }
  painter.end();

  if (seiteFehlt) return Fehler(kPrinterErrorNumber, "Eine neue Seite kann nicht begonnen werden", wohin);
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
    return Fehler(kPrinterErrorNumber, "Der Drucker \"" + ziel + "\" meldet einen Fehler", wohin);
  }
  return {PrintResult::Status::Printed, 0, {}, wohin};
}

}  // namespace tarvex::platform::qt
