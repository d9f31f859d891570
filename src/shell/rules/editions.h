#pragma once

#include <QStringList>
#include <vector>

namespace qorin {

/// One line of a pull-down list. One without a prompt is a separator.
struct MenuBar {
  static constexpr int kSupervisorOnly = -1;

  QString prompt;
  QString opens;  ///< The name of a screen or routine.
  int right = 0;  ///< Dimmed while this right is 0.
};

/// The pad without bars holds the editing commands.
struct MenuPad {
  QString prompt;
  int right = 0;
  std::vector<MenuBar> bars;
};

struct Edition {
  QString menuname;
  std::vector<MenuPad> pads;
  QString userScreen;
  std::vector<int> rights;  ///< Those that its user screen shows.
  /// Rights that its user screen does not show but its work needs: a user added there starts with
  /// them at full access, and with every other unshown right at none.
  std::vector<int> granted;
};

/// The full edition comes first.
const std::vector<Edition>& editions();
/// Ignoring case; none for a name that no edition has.
const Edition* findEdition(const QString& menuname);

QString rightLabel(int right);

}  // namespace qorin
