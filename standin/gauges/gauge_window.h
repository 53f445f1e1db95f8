// A panel window with the one gauge that fills it: the gauge's services, its picture and the pilot's mouse.
#pragma once

#include <optional>

#include "standin/gauges/main_window.h"
#include "standin/gauges/panel_configuration.h"
#include "standin/gauges/surface.h"
#include "standin/panel_system.h"

namespace standin {

enum class Button { Left, Middle, Right };

class GaugeWindow {
 public:
  GaugeWindow(PanelSystem& panels, const MainWindow& parent, const WindowDeclaration& declaration,
              fsx::GAUGEHDR& gauge);
  // Closes the window and disconnects the gauge, if it was ever shown.
  ~GaugeWindow();

  // As the pilot does it. Nothing is painted before the next frame.
  void Open() { panels_.SetWindowOpen(ident, true); }
  void Close() { panels_.SetWindowOpen(ident, false); }
  void MoveTo(int x, int y);
  void Resize(int width, int height);

  // The mouse, in pixels of the window. Each gesture first moves the pointer there; none runs a frame.
  void Move(int x, int y) { Mouse(x, y, fsx::MOUSE_MOVE); }
  void Press(int x, int y, Button button = Button::Left);
  void Release(int x, int y, Button button = Button::Left);
  void Click(int x, int y, Button button = Button::Left);
  void Drag(int fromX, int fromY, int toX, int toY);
  void Wheel(int x, int y, int notchesUp);

  // One event, for the registered rectangle that holds the point and has asked for it.
  void Mouse(int x, int y, uint32_t flags);

  bool IsOpen() const { return open_; }
  HWND Handle() const { return window_.get(); }
  POINT Place() const;  // in the view
  SIZE Size() const;

  // What the pilot sees, once the window has been opened. SavePicture writes build/pictures/NAME.png.
  Gdiplus::ARGB Pixel(int x, int y) const { return surface_.value().Pixel(x, y); }
  const std::vector<Gdiplus::ARGB>& Pixels() const { return surface_.value().Pixels(); }
  std::unique_ptr<Gdiplus::Bitmap> Picture() const { return surface_.value().Picture(); }
  void SavePicture(const std::string& name) const;

  // What the simulator does.
  void SetOpen(bool open);
  void Frame();
  void Serve(fsx::GaugeService service) { gauge.gauge_callback(&gauge, service, 0); }
  void InstallMouseList(fsx::MOUSERECT* list, fsx::PixelPair size);
  void RegisterMouseList(bool registered) { mouseRegistered_ = registered; }

  const uint32_t ident;
  fsx::GAUGEHDR& gauge;
  int repaints = 0;

 private:
  struct MouseArea {
    RECT pixels;
    fsx::MOUSERECT* rect;
  };

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint() const;
  void ServeStep(int32_t before);
  bool SizeHasChanged() const;
  void FollowSize();
  void Initialize();
  void Generate();

  PanelSystem& panels_;
  UniqueWindow window_;
  std::optional<Surface> surface_;
  std::vector<MouseArea> mouseAreas_;
  bool mouseRegistered_ = false;
  bool connected_ = false;
  bool open_ = false;
};

}
