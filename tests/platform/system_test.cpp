#include <gmock/gmock.h>
#include <QAbstractEventDispatcher>

#include "platform/system/shutdown.h"

#ifdef _WIN32
#include <qt_windows.h>
#endif

namespace qorin::test {
namespace {

#ifdef _WIN32
/// What the program's windows answer Windows before it ends the session, when Qt's own answer is not taken
/// instead: the installed filters see each message before Qt handles it.
std::optional<qintptr> answerOfFilters(UINT message) {
  MSG msg{};
  msg.message = message;
  msg.lParam = ENDSESSION_LOGOFF;
  qintptr result = -1;
  if (!QAbstractEventDispatcher::instance()->filterNativeEvent("windows_generic_MSG", &msg, &result))
    return {};
  return result;
}
#endif

// Holds nest, as a job inside a job does, and the end of the session waits until the last one has gone.
TEST(Shutdown, IsHeldOffUntilTheLastHoldHasGone) {
  const auto held = [] {
#ifdef _WIN32
    EXPECT_EQ(answerOfFilters(WM_QUERYENDSESSION),
              ShutdownHold::isHeld() ? std::optional<qintptr>(FALSE) : std::nullopt);
    EXPECT_EQ(answerOfFilters(WM_ENDSESSION), std::nullopt);
#endif
    return ShutdownHold::isHeld();
  };
  EXPECT_FALSE(held());
  {
    const ShutdownHold outer("晴簷帳務系統正在備份資料.");
    EXPECT_TRUE(held());
    {
      const ShutdownHold inner("晴簷帳務系統正在執行作業，請等候作業完成.");
      EXPECT_TRUE(held());
    }
    EXPECT_TRUE(held());
  }
  EXPECT_FALSE(held());
  // A job's hold may end before that of a message that stands after the job.
  auto job = std::make_unique<ShutdownHold>("正在執行作業，請等候作業完成.");
  auto message = std::make_unique<ShutdownHold>("請先回答程式的訊息");
  job.reset();
  EXPECT_TRUE(held());
  message.reset();
  EXPECT_FALSE(held());
}

}  // namespace
}  // namespace qorin::test
