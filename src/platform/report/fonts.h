#pragma once

#include <QStringList>

/// The Traditional Chinese fonts of screens and pages: the system's own, and where it has none, the ones
/// that lie beside the program.
namespace qorin::fonts {

QStringList screen();
QStringList page();
/// Of fixed pitch, for check forms.
QStringList fixedPitch();
/// Loads the fonts beside the program when the system lacks its own. Call once the application exists.
void install();

}  // namespace qorin::fonts
