// tarvex-handbuch: renders the manual from its HTML source into a PDF file when the program
// is built.
//   tarvex-handbuch <handbuch.html> <TARVEX.PDF>
// Runs without a display on Qt's offscreen platform; Qt's rich text lays the pages out (A4,
// 2 cm margins, page numbers at the foot of each page).

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: tarvex-handbuch <handbuch.html> <TARVEX.PDF>\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QFile quelle(QString::fromLocal8Bit(argv[1]));
  if (!quelle.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "tarvex-handbuch: %s kann nicht gelesen werden\n", argv[1]);
    return 1;
  }
  const QString html = QString::fromUtf8(quelle.readAll());
  // The title of the PDF file is the page's title.
  const QRegularExpressionMatch titel = QRegularExpression(QStringLiteral("<title>(.*)</title>")).match(html);

  QTextDocument dokument;
  dokument.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  dokument.setHtml(html);

  const QString ziel = QString::fromLocal8Bit(argv[2]);
  QPdfWriter pdf(ziel);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  // Qt's rich text keeps 2 cm of its own on every side of a page (the page numbers stand in
  // the bottom one): the writer's own margins stay 0, else the text took only 130 of the
  // page's 210 mm.
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  pdf.setResolution(300);
  pdf.setTitle(titel.hasMatch() ? titel.captured(1) : QStringLiteral("Tarvex – Handbuch"));
  pdf.setCreator(QStringLiteral("tarvex-handbuch"));
  dokument.print(&pdf);

  if (!QFile::exists(ziel) || QFile(ziel).size() == 0) {
    std::fprintf(stderr, "tarvex-handbuch: %s wurde nicht geschrieben\n", argv[2]);
    return 1;
  }
  return 0;
}
