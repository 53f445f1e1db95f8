/*
 * Makes the main window and its children, registering their window classes on the way. The view is
 * a child that covers the client area, and panel windows made with MakeChild are its siblings, so
 * their positions count from the same corner.
 */
#include "standin/gauges/main_window.h"

#include <stdexcept>

#include "platform/fsx/window_classes.h"

namespace standin {
namespace {

constexpr DWORD kMainStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr POINT kMainPlace{40, 30};

UniqueWindow MakeWindow(const char* className, const char* title, DWORD style, POINT place, SIZE size,
                        HWND parent) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // Without a brush, a child's background is not erased before its picture is painted.
  windowClass.hbrBackground = parent ? nullptr : GetSysColorBrush(COLOR_APPWORKSPACE);
  windowClass.lpszClassName = className;
  RegisterClassA(&windowClass);  // fails harmlessly from the second time on

  UniqueWindow window(CreateWindowA(className, title, style, place.x, place.y, size.cx, size.cy, parent,
                                    nullptr, windowClass.hInstance, nullptr));
  if (!window) throw std::runtime_error(std::string("cannot make a window of class ") + className);
  return window;
}

SIZE OuterSize() {
  RECT rect{0, 0, MainWindow::kViewSize.cx, MainWindow::kViewSize.cy};
  // Grows the rectangle by caption and borders, so that the client area comes out at 1000 by 800.
  // The style must be the one the window is made with.
  AdjustWindowRect(&rect, kMainStyle, FALSE);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

}

MainWindow::MainWindow()
    : window_(MakeWindow(fsx::kMainWindowClass, "Stand-in simulator", kMainStyle, kMainPlace, OuterSize(),
                         nullptr)),
      view_(MakeChild("View 00", {0, 0}, kViewSize)) {}

UniqueWindow MainWindow::MakeChild(const std::string& title, POINT place, SIZE size) const {
  return MakeWindow(fsx::kChildWindowClass, title.c_str(), WS_CHILD | WS_CLIPSIBLINGS, place, size, Handle());
}

}
