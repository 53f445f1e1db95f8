#include "platform/paths.h"
#include "platform/text.h"
#include "standin/samples/region/geography.h"
#include "standin/samples/region/region.h"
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

TEST_CASE("nothing in the sample region has been built at sea") {
  const samples::Geography geography;
  for (const auto& airfield : geography.airfields)
    CHECK_MESSAGE(geography.ElevationOf(airfield) > 0, std::string(airfield.name));
  const auto onLand = [&](samples::Point place) { return geography.terrain.FeetAt(place) >= 0; };
  for (const auto& town : geography.towns) CHECK_MESSAGE(onLand(town.place), std::string(town.name));
  for (const auto& beacon : geography.beacons) CHECK_MESSAGE(onLand(beacon.place), std::string(beacon.name));
}

TEST_CASE_FIXTURE(Flight, "the chart gauge takes the sample region's files") {
  const std::string pictures = platform::EnvironmentPath(L"VANTOREL_PICTURES") + "\\region\\";
  const samples::Region region = samples::WriteRegion(pictures, folders.settings);
  aircraft["PLANE LATITUDE"] = region.latitude;
  aircraft["PLANE LONGITUDE"] = region.longitude;
  standin::PutFile(folders.settings + "Folioscope.cfg",
                   "[Viewer]\nChartMode=2\n[ChartFolder]\nStart=" + region.chartFolder);
  gauges.Load();
  standin::GaugeWindow& gauge = gauges.Chart();
  gauge.Open();
  Settle();
  gauge.SavePicture("region_airports");

  gauge.Click(20, 45);  // the home airport's first runway
  CHECK(radios.nav[0].standby == 0x1030);

  gauge.Click(75, 8);  // Idx
  Settle();
  gauge.Move(120, 290);
  Frames();
  gauge.SavePicture("region_index");
  gauge.Click(120, 290, standin::Button::Right);
  Settle();
  gauge.SavePicture("region_chart");
  gauges.Unload();
  CHECK(standin::FileContent(folders.settings + "Folioscope.cfg").find("Kestle.png") != std::string::npos);
}
