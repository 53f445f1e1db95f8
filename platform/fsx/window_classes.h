// The classes of the simulator's windows.
#pragma once

namespace fsx {

inline constexpr char kMainWindowClass[] = "FS98MAIN";
inline constexpr char kChildWindowClass[] = "FS98CHILD";  // views and panel windows

}
