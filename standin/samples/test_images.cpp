/*
 * Writes test pictures whose pixels are computed by a Pattern, a function of x and y. WriteImage
 * picks the way by extension: bitmaps are written row by row, GIFs are put together as bytes, and
 * the rest goes through GDI+. FillRow and RowSize give the bitmap and the GDI+ path the same
 * layout of rows. Coordinates and PlaceOf are a pair, which lets a pixel tell where in the picture
 * it came from.
 */
#include "standin/samples/test_images.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/paths.h"
#include "platform/text.h"
#include "standin/bytes.h"
#include "standin/folders.h"
#include "standin/pictures.h"

namespace samples {
namespace {

using standin::BytesOf;

// Twelve bits each for x and y fill the 24 of a colour, so places repeat from 4096 on.
constexpr int kCoordinateBits = 12;
constexpr int kCoordinateMask = (1 << kCoordinateBits) - 1;

// Blue, green and red for each pixel, as a bitmap of 24 bits has them.
void FillRow(char* row, int width, int y, const Pattern& pattern) {
  for (int x = 0; x < width; ++x) {
    const Gdiplus::ARGB colour = pattern(x, y);
    for (const int shift : {0, 8, 16}) *row++ = static_cast<char>(colour >> shift);
  }
}

// Rows are padded to a multiple of four bytes, as bitmaps and GDI+ demand: 3 pixels take 12 bytes,
// not 9.
size_t RowSize(int width) { return (width * 3 + 3) & ~3; }

void WriteBmp(const std::string& path, int width, int height, const Pattern& pattern) {
  constexpr WORD kSignature = 'B' | 'M' << 8;
  constexpr DWORD kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  constexpr LONG kDotsPerMetre = 3780;  // 96 to the inch
  std::string row(RowSize(width), '\0');
  const DWORD size = row.size() * height;

  std::filesystem::create_directories(platform::FolderOf(path));
  std::ofstream file(path, std::ios::binary);
  file << BytesOf(BITMAPFILEHEADER{kSignature, kHeadersSize + size, 0, 0, kHeadersSize})
       << BytesOf(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, size,
                                   kDotsPerMetre, kDotsPerMetre, 0, 0});
  // A positive height in the header means that the bottom row comes first.
  for (int y = height - 1; y >= 0; --y) {
    FillRow(row.data(), width, y, pattern);
    file << row;
  }
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

// With a palette of 128 the codes are whole bytes for as long as the decoder's table is cleared often enough,
// so nothing needs compressing.
std::string GifOf(int width, int height, const Pattern& pattern) {
  // A cleared table has 130 entries, and codes grow to nine bits at 256. A block is one clear code
  // and at most 100 pixels, which add 99 entries and reach 229.
  constexpr int kSteps = 5, kPaletteSize = 128, kPixelsToABlock = 100;
  constexpr char kHasPalette = '\xF6', kCodeBits = 7, kClear = '\x80', kEnd = '\x81';
  const std::string size = BytesOf<uint16_t>(width) + BytesOf<uint16_t>(height);

  std::string gif = "GIF87a" + size + kHasPalette + BytesOf<uint16_t>(0);
  for (int index = 0; index < kPaletteSize; ++index) {
    for (const int weight : {kSteps * kSteps, kSteps, 1}) gif += index / weight % kSteps * 255 / (kSteps - 1);
  }
  gif += ',' + BytesOf<uint32_t>(0) + size + '\0' + kCodeBits;

  for (int first = 0; first < width * height; first += kPixelsToABlock) {
    std::string block(1, kClear);
    for (int pixel = first; pixel < std::min(first + kPixelsToABlock, width * height); ++pixel) {
      const Gdiplus::ARGB colour = pattern(pixel % width, pixel / width);
      int index = 0;
      // Five levels for each colour give indices up to 124, which fit the palette: 128 becomes
      // level 2 and is shown as 127.
      for (const int shift : {16, 8, 0}) index = index * kSteps + (colour >> shift & 0xFF) * kSteps / 256;
      block += index;
    }
    gif += static_cast<char>(block.size()) + block;
  }
  return gif + '\1' + kEnd + '\0' + ';';
}

}

void WriteImage(const std::string& path, int width, int height, const Pattern& pattern) {
  // The path must contain a dot, or substr throws.
  const std::string extension = path.substr(path.rfind('.'));
  if (platform::EqualsNoCase(extension, ".bmp")) return WriteBmp(path, width, height, pattern);
  if (platform::EqualsNoCase(extension, ".gif")) return standin::PutFile(path, GifOf(width, height, pattern));

  std::string rows(RowSize(width) * height, '\0');
  for (int y = 0; y < height; ++y) FillRow(&rows[y * RowSize(width)], width, y, pattern);
  // The bitmap uses the buffer in place, so rows has to live until the image is saved.
  Gdiplus::Bitmap image(width, height, RowSize(width), PixelFormat24bppRGB,
                        reinterpret_cast<BYTE*>(rows.data()));
  standin::SaveImage(image, path);
}

Pattern Plain(Gdiplus::ARGB colour) {
  return [=](int, int) { return colour; };
}

Pattern Quadrants(int width, int height) {
  return [=](int x, int y) {
    if (y < height / 2) return x < width / 2 ? kTopLeft : kTopRight;
    return x < width / 2 ? kBottomLeft : kBottomRight;
  };
}

Gdiplus::ARGB Coordinates(int x, int y) {
  // x = 5 and y = 3 give 0xFF005003. The five levels of a GIF would not keep such a colour.
  return 0xFF000000 | (x & kCoordinateMask) << kCoordinateBits | (y & kCoordinateMask);
}

POINT PlaceOf(Gdiplus::ARGB colour) {
  return {static_cast<LONG>(colour >> kCoordinateBits & kCoordinateMask),
          static_cast<LONG>(colour & kCoordinateMask)};
}

}
