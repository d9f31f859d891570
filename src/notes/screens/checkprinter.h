#pragma once

#include <QPointer>
#include <QProcess>
#include <chrono>

#include "notes/rules/checkprinting.h"

namespace qorin::notes {

/// Runs the outside program that prints the checks.
class CheckPrinter {
 public:
  struct Setup {
    QString program = outsideProgram("chkprint");
    std::chrono::milliseconds patience = std::chrono::seconds(60);
  };

  CheckPrinter(const Drives& drives, Setup setup) : drives_(drives), setup_(std::move(setup)) {}

  /// Does not wait. The program may outlive this object, as it does while it shows an error.
  void start(const QString& argument);
  /// Keeps the windows painted, and the user out, until the result is there or the program has ended.
  /// A program that takes too long is stopped, so that it prints nothing that would go unmarked.
  PrintResult await();

 private:
  bool isAtWork() const;

  const Drives& drives_;
  Setup setup_;
  QPointer<QProcess> process_;
};

}  // namespace qorin::notes
