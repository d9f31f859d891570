#pragma once

#include <memory>
#include <type_traits>

namespace qorin {

/// Lets go of `thing` on a thread of its own, which then gives what the C runtime's heap holds free back
/// to the system. A million rows or the pages of a long report take a second to free, which the window
/// would otherwise wait out. What is handed over is no one else's: its destructor must follow no pointer
/// to what others own, and it must hold nothing bound to one thread.
void letGoOf(std::shared_ptr<void> thing);
template <typename Thing>
void letGoElsewhere(Thing&& thing) {
  letGoOf(std::make_shared<std::decay_t<Thing>>(std::forward<Thing>(thing)));
}

/// Until all that was handed over is gone.
void waitUntilLetGo();

}  // namespace qorin
