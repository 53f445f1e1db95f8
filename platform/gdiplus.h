// GDI+, with the headers it needs before it. The simulator has started it; we neither start nor stop it.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>
