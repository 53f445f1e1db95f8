// Loading images and scaling them down, and what the pilot sees meanwhile or when it fails.
#include "gauges/chart/images/cut_out.h"
#include "gauges/chart/images/down_scaling.h"
#include "tests/gauges/chart/chart_flight.h"

using namespace samples;

TEST_CASE_FIXTURE(ChartFlight, "every kind of image is shown") {
  const Texts names = {"a.bmp", "b.gif", "c.jpg", "d.png", "e.tif", "f.tiff"};
  for (const std::string& name : names) WriteImage(charts + name, 700, 500, Quadrants(700, 500));
  Start();
  for (const std::string& name : names) {
    Click(name);
    INFO(name);
    // Keeps only the top two bits of each colour channel, which leaves room for the losses of JPEG
    // and of a GIF's palette.
    const Gdiplus::ARGB roughly = 0xFFC0C0C0;
    CHECK((Pixel({100, 100}) & roughly) == (kTopLeft & roughly));
    CHECK((Pixel({500, 300}) & roughly) == (kBottomRight & roughly));
    // Goes back to the browser, where the next name can be clicked.
    Click(kMiddle, Button::Middle);
  }
}

TEST_CASE_FIXTURE(ChartFlight, "while a worker has the chart, a progress text stands in for it") {
  WriteImage(charts + "Coast.bmp", 2400, 1600, Quadrants(2400, 1600));
  // Zoomed=1 makes the chart start at its fitted size, so it has to be loaded and then scaled,
  // each by a worker.
  Recent("MapSlot.", charts + "Coast.bmp", {"Zoomed=1"});
  Start(true);
  CHECK(Shown() == Texts{"Coast", "2/2", "Loading chart..."});
  CHECK(Pixel({100, 100}) == kBlack);

  // Going to and from the fitted size does not touch the image either.
  Click(kMiddle, Button::Right);
  Click(kMiddle, Button::Right);
  CHECK(Shows("Loading chart..."));

  gauges.workers->Release();
  // Once this returns the image is loaded, but no frame has run in which the gauge could ask for
  // the scaling. Holding the workers again before Settle() therefore catches that second job.
  gauges.workers->Wait();
  gauges.workers->Hold();
  Settle();
  CHECK(Shows("Scaling chart..."));

  // A page without an image has no progress to repaint for.
  Menu(kNav);
  const int repaints = Gauge().repaints;
  Frames(10);
  CHECK(Gauge().repaints == repaints);

  gauges.workers->Release();
  Menu(kMap);
  CHECK(Shown() == Texts{"Coast", "2/2"});
  // 2400 by 1600 fits into 600 by 400 at exactly a quarter, so 100,100 shows the image's 400,400,
  // well inside the top left quadrant.
  CHECK(Pixel({100, 100}) == kTopLeft);
}

TEST_CASE_FIXTURE(ChartFlight, "a chart may be unfitted or replaced while it is being scaled") {
  WriteImage(charts + "Coast.bmp", 3000, 2000, Coordinates);
  WriteImage(charts + "Hills.bmp", 700, 500, Plain(kTopRight));
  Recent("MapSlot.", charts + "Coast.bmp", {"X=1500", "Y=1000"});
  Recent("MapSlot.", charts + "Hills.bmp");
  Start();

  // Goes past Click(), which would wait until the gauge has settled. The next right click can thus
  // arrive while the scaled copy is still being made.
  Gauge().Click(300, 200, Button::Right);
  Frames();
  Click(kMiddle, Button::Right);
  CHECK(ImageAt() == Spot{1500, 1000});

  Gauge().Click(300, 200, Button::Right);
  Frames();
  // A right click on this item moves on to the next recent chart, so Hills replaces Coast in the
  // middle of its scaling.
  Menu(kMap, Button::Right);
  CHECK(Pixel(kMiddle) == kTopRight);
}

TEST_CASE_FIXTURE(ChartFlight, "a recent chart that has gone bad gives the error once and keeps its route") {
  for (const char* name : {"Coast.png", "Hills.png"}) WriteImage(charts + name, 700, 500, Plain(kTopLeft));
  Recent("MapSlot.", charts + "Coast.png");
  Recent("MapSlot.", charts + "Hills.png", {"Route=1 2;", "Zoomed=1"});
  Start();

  const std::string whole = standin::FileContent(charts + "Hills.png");
  // The first 30 bytes of a PNG hold its signature and header but no image data, the second
  // content is no image at all, and the empty one stands for a file that is deleted.
  for (const std::string& content : {whole.substr(0, 30), std::string("no image"), std::string()}) {
    standin::PutFile(charts + "Hills.png", content);
    if (content.empty()) DeleteFileA((charts + "Hills.png").c_str());
    Menu(kMap, Button::Right);
    // Coast stays on show beneath the error, and the click below dismisses the message.
    CHECK(Shown() == Texts{"Coast", kError});
    CHECK(Pixel({100, 100}) == kTopLeft);
    Click(Spot{100, 100});
    CHECK(Shown() == Texts{"Coast"});
  }
  Stop();
  // The route was stored as "1 2;" and comes back as "1.0 2.0;", so the gauge has read the entry
  // and written it anew, although its image could not be loaded.
  CHECK(Saved("MapSlot.1", "Route") == "1.0 2.0;");
}

TEST_CASE_FIXTURE(ChartFlight, "a gauge whose chart is damaged starts in the browser") {
  standin::PutFile(charts + "Coast.png", "no image");
  Recent("MapSlot.", charts + "Coast.png");
  Start();
  Click("Coast.png");
  // A file that cannot be opened leaves the browser open; the error appears once the browser is
  // closed, over black since there is no earlier chart to keep.
  CHECK(Shows("Coast.png"));
  Click(kMiddle, Button::Middle);
  CHECK(Shown() == Texts{"Coast", kError});
  CHECK(Pixel({20, 40}) == kBlack);
}

TEST_CASE_FIXTURE(Flight, "a down-scaled copy has no seams and keeps its proportions") {
  struct Case {
    int width, height, percent;
  };
  // Three strips that do not divide evenly; fewer than twenty rows to a strip; less than a pixel high.
  for (const auto [width, height, percent] : {Case{2000, 2350, 13}, {120000, 18, 49}, {500, 30, 1}}) {
    INFO(width, " by ", height);
    std::vector<Gdiplus::ARGB> pixels(width * height, kTopLeft);
    std::fill(pixels.begin() + width * (height * 2 / 3), pixels.end(), kBottomLeft);
    // GDI+ works on the vector's memory without copying it, so the vector must outlive the bitmap
    // and must not be resized. At four bytes to the pixel, a row takes width * 4 bytes.
    Gdiplus::Bitmap source(width, height, width * 4, PixelFormat32bppRGB,
                           reinterpret_cast<BYTE*>(pixels.data()));
    chart::ScaleJob job{.source = &source, .percent = percent, .interpolation = 3, .copy = nullptr};
    REQUIRE(chart::ScaleChartThread(&job) == 0);

    // Fractions of a row are dropped, but at least one row remains: 2350 at 13 percent gives 305,
    // 18 at 49 percent gives 8, and 30 at 1 percent would give 0 and is raised to 1.
    const int rows = std::max(height * percent / 100, 1);
    CHECK(job.copy->GetWidth() == width * percent / 100);
    REQUIRE(job.copy->GetHeight() == rows);
    const int border = height * 2 / 3 * percent / 100;
    std::vector<int> wrongRows;
    for (int y = 0; y < rows; ++y) {
      Gdiplus::Color colour;
      // The last column is the one read, so a copy that is not filled up to its right edge is
      // noticed too.
      job.copy->GetPixel(job.copy->GetWidth() - 1, y, &colour);
      const bool right = colour.GetValue() == (y < border ? kTopLeft : kBottomLeft);
      // Interpolation may mix the two colours where they meet, so one row on either side of the
      // border is excused. In the first case the border is 1566 * 13 / 100 = 203, and rows 202 to
      // 204 may differ.
      if (!right && std::abs(y - border) > 1) wrongRows.push_back(y);
    }
    CHECK(wrongRows == std::vector<int>{});
  }
}

TEST_CASE_FIXTURE(Flight, "a chart of one bit to the pixel is cut anywhere in a byte") {
  // The highest bit of a byte is its leftmost pixel, so 0x08 in the second byte is pixel 8 + 4. A
  // row of 32 pixels fills the 4 bytes given as the stride.
  BYTE rows[2][4] = {{0x00, 0x08}, {0x00, 0x08}};  // pixel 12 is white
  Gdiplus::Bitmap scan(32, 2, 4, PixelFormat1bppIndexed, rows[0]);
  Gdiplus::Bitmap view(4, 2, PixelFormat32bppRGB);
  Gdiplus::Graphics graphics(&view);
  // The cut begins at pixel 11, the fourth bit of its byte, so the white pixel 12 has to land at x
  // = 1. A cut rounded to whole bytes would put it elsewhere.
  REQUIRE(chart::DrawCutOut(graphics, scan, {11, 0, 4, 2}, {0, 0, 4, 2}));
  for (int x = 0; x < 4; ++x) {
    Gdiplus::Color colour;
    view.GetPixel(x, 1, &colour);
    CHECK(colour.GetValue() == (x == 1 ? 0xFFFFFFFF : 0xFF000000));
  }
}
