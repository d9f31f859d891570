#pragma once

#include <QRect>
#include <memory>

#include "shell/rules/workstation.h"

class QPrinter;

namespace qorin {

class Form;

/// The main window, as screens know it.
class Desktop {
 public:
  virtual ~Desktop() = default;
  /// Shows the modeless screen of that name, making it unless it is open already.
  virtual void open(const QString& name, const std::function<std::unique_ptr<Form>()>& make) = 0;
  /// Asks every modeless screen in turn, as its own exit would, and closes them all once each agreed.
  /// False, with every screen still open, when one of them kept the user.
  virtual bool leaveScreens() = 0;
  /// The part of the workspace below the title on the background, on the screen.
  virtual QRect freeArea() const = 0;
};

/// The printers of this machine.
class Printers {
 public:
  virtual ~Printers() = default;
  virtual QStringList installed() const;
  virtual QString defaultprinter() const;
  virtual std::unique_ptr<QPrinter> open(const QString& name);
};

/// Everything that a screen is handed.
struct Context {
  Workstation& station;
  Desktop& desktop;
  Printers& printers;
};

}  // namespace qorin
