/*
 * Answers printer queries through Qt's QPrinterInfo. open() refuses a name that is not installed
 * and otherwise gives the caller a high-resolution printer to own.
 */
#include "shell/forms/context.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace qorin {

QStringList Printers::installed() const { return QPrinterInfo::availablePrinterNames(); }

QString Printers::defaultprinter() const { return QPrinterInfo::defaultPrinterName(); }

std::unique_ptr<QPrinter> Printers::open(const QString& name) {
  const QPrinterInfo printer = QPrinterInfo::printerInfo(name);
  if (printer.isNull()) throw Refusal("找不到印表機：" + name);
  return std::make_unique<QPrinter>(printer, QPrinter::HighResolution);
}

}  // namespace qorin
