#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <optional>
#include <string>

namespace tarvex::platform::qt::testing {

// The text of a PDF file as `pdftotext -layout` gives it; nothing when the tool is missing.
inline std::optional<std::string> PdfText(const QString& datei) {
  const QString werkzeug = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (werkzeug.isEmpty()) return std::nullopt;
  QProcess p;
  p.start(werkzeug, {QStringLiteral("-layout"), datei, QStringLiteral("-")});
  p.waitForFinished(30000);
  return p.readAllStandardOutput().toStdString();
}

}  // namespace tarvex::platform::qt::testing
