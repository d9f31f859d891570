#pragma once

#include <QtGlobal>

namespace qorin::bench {

/// The program's memory as its system counts it: the resident set on Linux, the working set on Windows.
qint64 memoryInUse();

}  // namespace qorin::bench
