// Watches a program's main window as Windows does before it greys the window as not answering: every
// 100 ms it sends WM_NULL and waits for the answer, and asks IsHungAppWindow. Prints the longest time that
// the window left a message unanswered, once the stop event is set.
//
//   answer_probe PROCESS-ID EVENT-PREFIX
//
// Sets EVENT-PREFIX-ready after the window's first answer, and stops when EVENT-PREFIX-stop is set.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

struct Search {
  DWORD process = 0;
  HWND window = nullptr;
  long long area = 0;
};

// The main window: the largest visible top-level window of the process.
BOOL CALLBACK consider(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  RECT frame;
  if (owner != search.process || !IsWindowVisible(window) || !GetWindowRect(window, &frame)) return TRUE;
  const long long area = (long long)(frame.right - frame.left) * (frame.bottom - frame.top);
  if (area > search.area) search = {search.process, window, area};
  return TRUE;
}

double nowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER each;
    QueryPerformanceFrequency(&each);
    return each;
  }();
  LARGE_INTEGER count;
  QueryPerformanceCounter(&count);
  return count.QuadPart * 1000.0 / frequency.QuadPart;
}

// Asks Windows every 100 ms whether it holds the window as hung, also while the probe waits for an answer.
struct HungWatch {
  HWND window;
  HANDLE stop;
  volatile LONG seen = 0;
};

DWORD WINAPI watchHung(void* context) {
  auto& watch = *static_cast<HungWatch*>(context);
  while (WaitForSingleObject(watch.stop, 100) == WAIT_TIMEOUT) {
    if (IsHungAppWindow(watch.window)) InterlockedIncrement(&watch.seen);
  }
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fputs("answer_probe PROCESS-ID EVENT-PREFIX\n", stderr);
    return 2;
  }
  Search search{DWORD(std::wcstoul(argv[1], nullptr, 10))};
  const std::wstring prefix = argv[2];
  HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, (prefix + L"-ready").c_str());
  HANDLE stop = CreateEventW(nullptr, TRUE, FALSE, (prefix + L"-stop").c_str());
  for (int tries = 0; !search.window && tries < 100; ++tries) {
    EnumWindows(consider, LPARAM(&search));
    if (!search.window) Sleep(100);
  }
  if (!search.window) {
    std::fputs("no main window\n", stderr);
    return 1;
  }

  // An unanswered message counts from when it was sent until an answer comes, through any that Windows
  // gave up on meanwhile as hung.
  double longest = 0;
  double unansweredSince = -1;
  HungWatch hung{search.window, stop};
  HANDLE watcher = CreateThread(nullptr, 0, watchHung, &hung, 0, nullptr);
  bool first = true;
  do {
    const double sent = nowMs();
    DWORD_PTR result = 0;
    const bool answered =
        SendMessageTimeoutW(search.window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 60'000, &result) != 0;
    const double back = nowMs();
    if (!answered) {
      if (unansweredSince < 0) unansweredSince = sent;
      continue;
    }
    const double since = unansweredSince < 0 ? sent : unansweredSince;
    if (back - since > longest) longest = back - since;
    unansweredSince = -1;
    if (std::exchange(first, false)) SetEvent(ready);
  } while (WaitForSingleObject(stop, 100) == WAIT_TIMEOUT);
  if (unansweredSince >= 0 && nowMs() - unansweredSince > longest) longest = nowMs() - unansweredSince;
  WaitForSingleObject(watcher, INFINITE);
  // Each sighting stands for 100 ms that Windows showed the window as not answering.
  std::printf("longest answer %.0f ms  hung %ld ms\n", longest, hung.seen * 100L);
  return 0;
}
