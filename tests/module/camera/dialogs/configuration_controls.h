// The controls of the camera dialog, by their ids in its resource.
#pragma once

enum ConfigurationControl {
  kDelete = 1002,
  kList = 1003,
  kMirror = 1005,
  kCloneAll = 1006,
  kName = 1020,
  kGlobal = 1026,
  kClone = 1027,
  kLimit = 1029,
  kHead = 1030,
  kSmooth = 1031,
  kShortcut = 1033,
  kUp = 1038,
  kDown = 1039,
  kStartUp = 1040,
  kLink = 1106,
  kOrigin = 1202,
};
