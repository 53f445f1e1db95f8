// Ventrix.dll as a file: what the simulator and the configuration program find in it.
#include <algorithm>

#include "tests/support/flight.h"
#include "tests/support/library_file.h"

using Names = std::vector<std::string>;

TEST_CASE_FIXTURE(Flight, "it has its four exports, its catalogue and a version, and needs only Windows") {
  LoadVentrix();
  const LibraryFile file(Ventrix());
  CHECK(file.Exports() == Names{"DLLStart", "DLLStop", "OrvIMC", "Panels"});
  CHECK(file.ForeignImports() == Names{});

  const std::string catalogue = file.Resource("OrvIMC", "EVENTS");
  CHECK(catalogue.starts_with("10;;Toggle (show/hide) Folioscope panel\r\n11;;"));
  CHECK(catalogue.ends_with("\r\n22;;Open camera preferences dialog\r\n"));
  CHECK(std::ranges::count(catalogue, '\n') == 16);
  CHECK_FALSE(file.Resource(RT_VERSION, MAKEINTRESOURCEA(VS_VERSION_INFO)).empty());
}
