#include <gtest/gtest.h>

#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "support/test_window_manager.h"
#include "support/virtual_display.h"

// Last, for the macros that it defines.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace dolgaran {
namespace {

// A window of that class, shown on the display, on a connection that the caller closes.
::Window ShowWindow(Display* connection, const char* name) {
  const ::Window window = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 10, 10, 0, 0, 0);
  XClassHint hint{const_cast<char*>(name), const_cast<char*>(name)};
  XSetClassHint(connection, window, &hint);
  XMapWindow(connection, window);
  return window;
}

// The window tests find the game's window by xdotool's search, which reads each window on the display in turn. A game
// that starts makes windows that it never shows and closes them again, and on a busy machine one may go while the
// search reads it: X's error for that window ended the search, and the test failed as though the game had never shown
// its window, or threw as it went to move it. Here windows come and go all the time beside the one that is looked for.
TEST(WindowSearchTest, FindsTheWindowWhileOthersComeAndGo) {
  const VirtualDisplay display(320, 240);
  Display* connection = XOpenDisplay(nullptr);
  ASSERT_NE(connection, nullptr);
  ShowWindow(connection, "sought");
  XSync(connection, False);
  const std::jthread comings([](const std::stop_token& stop) {
    Display* own = XOpenDisplay(nullptr);
    constexpr int AtOnce = 20;
    while (!stop.stop_requested()) {
      ::Window windows[AtOnce];
      for (::Window& window : windows) window = ShowWindow(own, "passing");
      XSync(own, False);
      for (const ::Window window : windows) XDestroyWindow(own, window);
      XSync(own, False);
    }
    XCloseDisplay(own);
  });

  const std::vector<std::string> search{"--onlyvisible", "--class", "sought"};
  for (int round = 1; round <= 20; ++round) {
    EXPECT_TRUE(display.WindowPlace(search)) << "round " << round;
    EXPECT_TRUE(WindowInside(search)) << "round " << round;
    std::vector<std::string> moving{"search", "--sync"};
    moving.insert(moving.end(), search.begin(), search.end());
    moving.insert(moving.end(), {"windowmove", "5", "5"});
    EXPECT_NO_THROW(display.Xdotool(moving)) << "round " << round;
  }
  XCloseDisplay(connection);
}

}  // namespace
}  // namespace dolgaran
