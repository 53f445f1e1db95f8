// The simulator's main window with its view, against which panel windows are measured.
#pragma once

#include <windows.h>

#include <string>

#include "platform/handle.h"

namespace standin {

using UniqueWindow = platform::Owned<HWND, DestroyWindow>;

// It stays hidden, and so takes no focus, unless someone shows it.
class MainWindow {
 public:
  static constexpr SIZE kViewSize{1000, 800};

  MainWindow();

  HWND Handle() const { return window_.get(); }

  // A hidden child window, behind those made before it.
  UniqueWindow MakeChild(const std::string& title, POINT place, SIZE size) const;

 private:
  UniqueWindow window_;
  UniqueWindow view_;  // in front of all, and never shown
};

}
