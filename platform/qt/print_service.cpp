#include "platform/qt/print_service.hpp"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <algorithm>

#include "platform/qt/canvas_painter.hpp"
#include "platform/qt/conversions.hpp"
#include "platform/qt/mouse_pointer.hpp"

namespace tarvex::platform::qt {

namespace {

PrintResult Fehler(int nummer, const std::string& beschreibung, const std::string& ziel) {
  return {PrintResult::Status::Failed, nummer, beschreibung, ziel};
}

QFont Schrift(const CanvasFont& font) {
  QFont f(MappedFamily(font.name));
  f.setPointSizeF(font.size);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

double PixelProMm(const QPrinter& printer) { return printer.resolution() / 25.4; }

// The folder a PDF dialog opens in before one was used in this run: the user's documents
// folder (XDG_DOCUMENTS_DIR), the home folder when there is none.
QString Dokumentenordner() {
  const QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return ordner.isEmpty() || !QDir(ordner).exists() ? QDir::homePath() : ordner;
}

// The PDF file suggested for a job: its PDF name (or one made from its title) in `ordner`,
// without a character that would split the name into folders.
std::string Vorschlag(const PageJob& job, const QString& ordner) {
  QString name = ToQString(job.pdfName.empty() ? PdfName(job.title.empty() ? "Druck" : job.title, 0) : job.pdfName);
  for (QChar& c : name) {
    if (c == u'/' || c == u'\\' || c == u':') c = u'-';
  }
  return ToStd(QDir(ordner).filePath(name));
}

}  // namespace

// The metrics are taken on a PDF printer at high resolution: its fonts are the ones the
// pages are painted with, and it needs no printer to be installed.
struct QtTextMetrics::Device {
  QPrinter printer{QPrinter::HighResolution};
  Device() { printer.setOutputFormat(QPrinter::PdfFormat); }
};

QtTextMetrics::QtTextMetrics() : device_(std::make_unique<Device>()) {}
QtTextMetrics::~QtTextMetrics() = default;

double QtTextMetrics::LineHeightMm(const CanvasFont& font) const {
  return QFontMetricsF(Schrift(font), &device_->printer).lineSpacing() / PixelProMm(device_->printer);
}

double QtTextMetrics::TextWidthMm(const CanvasFont& font, const std::string& text) const {
  return QFontMetricsF(Schrift(font), &device_->printer).horizontalAdvance(ToQString(text)) /
         PixelProMm(device_->printer);
}

QtPrintService::QtPrintService(FileDialogService& files) : files_(files) {}
QtPrintService::~QtPrintService() = default;

const TextMetrics& QtPrintService::Metrics() const {
  if (!metrics_) metrics_ = std::make_unique<QtTextMetrics>();
  return *metrics_;
}

PageSize QtPrintService::PrintableArea() const {
  const std::string ziel = CurrentPrinter();
  if (ziel == kPdfPrinterName) return kA4Printable;
  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(ToQString(ziel));
  const QRectF flaeche = printer.pageLayout().paintRect(QPageLayout::Millimeter);
  if (flaeche.isEmpty()) return kA4Printable;
  return {flaeche.width(), flaeche.height()};
}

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

PrintResult QtPrintService::Print(const PageJob& job) {
  const std::string ziel = CurrentPrinter();
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(ToQString(job.title));
  std::string wohin = ziel;
  if (ziel == kPdfPrinterName) {
    const std::optional<std::string> datei =
        files_.SaveFile("Druck als PDF-Datei speichern", "PDF-Dateien (*.pdf)|*.pdf|",
                        Vorschlag(job, pdfFolder_.empty() ? Dokumentenordner() : ToQString(pdfFolder_)), "pdf");
    if (!datei || datei->empty()) return {PrintResult::Status::Cancelled, 0, {}, ziel};
    wohin = *datei;
    pdfFolder_ = ToStd(QFileInfo(ToQString(wohin)).absolutePath());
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

  // The painter's origin is the top left corner of the printable area; the operations'
  // millimetres map to device pixels there, and the fonts keep their point sizes.
  const double proMm = PixelProMm(printer);
  const QRectF flaeche(0, 0, job.size.widthMm * proMm, job.size.heightMm * proMm);
  painter.setClipRect(flaeche);  // what runs beyond the printable area is cut
  bool seiteFehlt = false;
  for (size_t i = 0; i < job.pages.size(); ++i) {
    if (i > 0 && !printer.newPage()) {
      seiteFehlt = true;
      break;
    }
    PaintCanvas(painter, job.pages[i], flaeche, printer.resolution() / 96.0);
  }
  if (seiteFehlt) printer.abort();  // the pages sent so far are discarded
  painter.end();

  if (seiteFehlt) return Fehler(kPrinterErrorNumber, "Eine neue Seite kann nicht begonnen werden", wohin);
  if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
    return Fehler(kPrinterErrorNumber, "Der Drucker \"" + ziel + "\" meldet einen Fehler", wohin);
  }
  return {PrintResult::Status::Printed, 0, {}, wohin};
}

}  // namespace tarvex::platform::qt
