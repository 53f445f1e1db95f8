#include "platform/text.h"
#include "standin/samples/test_images.h"
#include "tests/support/flight.h"

TEST_CASE_FIXTURE(Flight, "test images read back in every format that keeps its colours") {
  for (const std::string format : {"bmp", "gif", "png", "tif"}) {
    CAPTURE(format);
    const std::string path = folders.user + "Images\\quadrants." + format;
    samples::WriteImage(path, 33, 20, samples::Quadrants(33, 20));

    Gdiplus::Bitmap image(platform::FromCodePage(path).c_str());
    const auto pixel = [&](int x, int y) {
      Gdiplus::Color colour;
      image.GetPixel(x, y, &colour);
      return colour.GetValue();
    };
    CHECK(std::vector{pixel(0, 0), pixel(32, 9), pixel(15, 10), pixel(32, 19)} ==
          std::vector{samples::kTopLeft, samples::kTopRight, samples::kBottomLeft, samples::kBottomRight});
  }
}
