#pragma once

#include "shell/forms/context.h"

/// The daily work as the screens save it: each opens its screen off-screen, fills a new or found row as a
/// user does, and writes it through the screen's own save, with its numbering and its checks.
namespace qorin::stress {

class Screens {
 public:
  explicit Screens(Workstation& station);
  ~Screens();
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;

  // Each saves one row, which the amount tells from all others.
  void receiveNote(int amount);
  void issueCheck(int amount);
  void addRemittance(int amount);
  /// Finds P1, and saves it one dollar dearer.
  void raisePrice();

  // The upkeep from its screens, each confirmed as soon as it asks.
  void changePartnerCode(const QString& kind, const QString& from, const QString& to);
  void pack();
  void rebuild();

 private:
  struct Desk;
  std::unique_ptr<Desk> desk_;
  Context context_;
};

}  // namespace qorin::stress
