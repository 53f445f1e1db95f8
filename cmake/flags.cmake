# How everything is compiled and linked.
option(VANTOREL_CHECKED "Keep symbols, assert bounds and trap on undefined behaviour" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_SHARED_MODULE_PREFIX "")

include_directories(${PROJECT_SOURCE_DIR})

# The simulator runs on Windows XP and later.
add_compile_definitions(_WIN32_WINNT=0x0501 NOMINMAX)

string(APPEND CMAKE_CXX_FLAGS " -O2 -Wall -Wextra -Werror")
# The simulator aligns its stack to four bytes only.
string(APPEND CMAKE_CXX_FLAGS " -mincoming-stack-boundary=2")
# Single precision means single precision, whatever mode the x87 unit is in.
string(APPEND CMAKE_CXX_FLAGS " -msse2 -mfpmath=sse")

# No runtime beside Windows' own; undecorated exports; the same bytes from the same source.
add_link_options(-static LINKER:--kill-at,--enable-stdcall-fixup,--no-insert-timestamp)

if(VANTOREL_CHECKED)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  string(APPEND CMAKE_CXX_FLAGS " -g1 -fsanitize=undefined,float-cast-overflow -fsanitize-undefined-trap-on-error")
  # Objects cross between DLLs, and the simulator packs its doubles to four bytes.
  string(APPEND CMAKE_CXX_FLAGS " -fno-sanitize=vptr,alignment")
else()
  add_link_options(-s)
endif()
