#pragma once

#include <QString>

namespace qorin {

/// How a long job tells where it is. This one tells nobody; the window `frmbar` shows it.
class Progress {
 public:
  virtual ~Progress() = default;
  /// Begins a phase of so many steps.
  virtual void setMax(int /*steps*/) {}
  /// Begins the next step.
  virtual void grow(const QString& /*label*/) {}
  /// How far the step under way has come, from 0 to 1, so that one long step moves the bar too.
  virtual void part(double /*done*/) {}
};

}  // namespace qorin
