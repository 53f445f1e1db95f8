/*
 * Carries values between the eight sliders and the camera interface's two groups of settings.
 * Opening the panel fills the sliders; a change of one of them writes all eight back, applies them
 * and marks the preferences for saving.
 */
#include "gauges/cameradialog/sensitivities.h"

#include "gauges/cameradialog/binding.h"
#include "gauges/cameradialog/camera_list.h"
#include "gauges/cameradialog/widgets.h"
#include "shared/camera_editing.h"

namespace cameradialog {
namespace {

// The settings must hold as many values as there are sliders, four, in the same order.
void Show(Sliders& sliders, const float* settings) {
  for (gg::Slider& slider : sliders) slider.SetValue(camera::SliderPositionOf(*settings++));
}

void Store(const Sliders& sliders, float* settings) {
  for (const gg::Slider& slider : sliders) *settings++ = camera::SettingAt(slider.value);
}

}

void OnPreferencesClicked(uint32_t) {
  camera::Gyrovane* gyrovane = CameraInterface();
  const bool show = !SensitivityPanel.visible && gyrovane && gyrovane->CurrentIndex() >= 0;
  SensitivityPanel.SetVisible(show);
  if (!show) return;
  Show(MovementSliders, gyrovane->TypeSettings());
  Show(RotationSliders, gyrovane->Preferences());
}

// Stores every slider, not just the one that moved, so the sliders must have been filled from the
// settings beforehand.
void OnSensitivityChanged(int32_t) {
  const auto selected = SelectedCamera();
  if (!selected) return;
  Store(MovementSliders, selected->gyrovane.TypeSettings());
  Store(RotationSliders, selected->gyrovane.Preferences());
  selected->gyrovane.ApplyPreferences();
  PreferencesChanged = true;
}

void OnDefaultsClicked(uint32_t) {
  constexpr camera::MotionSettings kDefaults{};
  Show(MovementSliders, kDefaults.data());
  Show(RotationSliders, kDefaults.data());
  OnSensitivityChanged(0);
}

}
