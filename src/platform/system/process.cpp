#include "platform/system/process.h"

#include <QtGlobal>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qorin {

void settleProcess() {
#ifdef __GLIBC__
  // The C library would give the jobs' thread memory of its own, which a job must first fault in page by
  // page, while the program's own heap has room at hand from the jobs before: a media batch took a third
  // longer so. One heap for all threads.
  mallopt(M_ARENA_MAX, 1);
#endif
#ifdef Q_OS_WIN
  // Qt's compiled matching of regular expressions keeps its stack in a thread-local variable, which a MinGW
  // build mishandles on any thread but the first, such as the jobs': it crashes there, or hangs the
  // program's exit. Matching is interpreted instead.
  qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

}  // namespace qorin
