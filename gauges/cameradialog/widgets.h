// The widgets of the camera dialog, with their captions and their places in tenths of a line of text.
#pragma once

#include <array>

#include "gauges/gg/controls.h"
#include "gauges/gg/list_box.h"
#include "gauges/gg/slider.h"
#include "gauges/gg/text_box.h"

namespace cameradialog {

inline gg::GaugeWindow CameraDialogRoot{{0, 0, 236, 169}};

inline gg::Label CamerasLabel{{3, 1}, L"Cameras"};
inline gg::ListBox CameraListBox{{3, 12, 120, 115}};

// The selected camera.
inline gg::Label NameLabel{{127, 1}, L"Name"};
inline gg::TextBox NameBox{{127, 12, 103, 10}};
inline gg::Label ShortcutLabel{{127, 23}, L"Shortcut"};
inline gg::TextBox ShortcutBox{{127, 34, 103, 10}};
inline gg::CheckBox SmoothCheck{{127, 50}, L"Smooth transition"};
inline gg::CheckBox Limit180Check{{127, 61}, L"Limit 180 degrees"};
inline gg::CheckBox HeadSimCheck{{127, 72}, L"Head simulation"};
inline gg::CheckBox GlobalCheck{{127, 105}, L"Global FSX camera"};
inline gg::CheckBox StartupCheck{{127, 116}, L"Startup camera"};

// The two rows of buttons, and the line below them.
inline gg::Button CloneButton{{3, 133, 35, 10}, L"Clone"};
inline gg::Button MirrorButton{{43, 133, 35, 10}, L"Mirror"};
inline gg::Button DeleteButton{{83, 133, 35, 10}, L"Delete"};
inline gg::Button MoveUpButton{{127, 133, 15, 10}, L"\u25B2"};
inline gg::Button LinkToButton{{151, 133, 60, 10}, L"Link to..."};
inline gg::Button PreferencesButton{{220, 133, 10, 10}, L"P"};
inline gg::Button SaveButton{{3, 146, 35, 10}, L"Save"};
inline gg::Button ResetButton{{43, 146, 35, 10}, L"Reset"};
inline gg::Button SyncButton{{83, 146, 35, 10}, L"Sync"};
inline gg::Button MoveDownButton{{127, 146, 15, 10}, L"\u25BC"};
inline gg::Button CloneConfigButton{{151, 146, 60, 10}, L"Clone config"};
inline gg::Button CloseButton{{220, 146, 10, 10}, L"X"};
inline gg::Label StatusLabel{{3, 158, 230, 10}};

// The overlays, which cover all above the buttons. The panel is a button so that it stops the mouse.
inline gg::ListBox AliasListBox{{3, 12, 230, 115}};
inline gg::Button SensitivityPanel{{2, 11, 230, 116}};

// One for each of the camera::MotionSettings.
using Sliders = std::array<gg::Slider, 4>;

inline Sliders SlidersAt(int32_t y) {
  return {gg::Slider({8, y, 43, 10}), gg::Slider({64, y, 43, 10}), gg::Slider({120, y, 43, 10}),
          gg::Slider({176, y, 43, 10})};
}

// On the sensitivity panel. The last rotation slider is never shown: "Defaults" has its place.
inline gg::Label MovementLabel{{3, 3}, L"Movement sensivity"};
inline Sliders MovementSliders = SlidersAt(16);
inline gg::Label SpeedLabel{{8, 29}, L"Speed"};
inline gg::Label MaxSpeedLabel{{64, 29}, L"Max speed"};
inline gg::Label AccelLabel{{120, 29}, L"Accel."};
inline gg::Label InertiaLabel{{176, 29}, L"Inertia"};
inline Sliders RotationSliders = SlidersAt(42);
inline gg::Button DefaultsButton{{176, 42, 43, 10}, L"Defaults"};
inline gg::Label RotationLabel{{3, 55}, L"Rotation sensivity"};

}
