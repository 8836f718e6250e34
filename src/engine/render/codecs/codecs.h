#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

// Both libraries report errors by longjmp. So whatever owns memory lives outside the function that calls setjmp, and
// that function has only trivial locals.
namespace engine {

// A picture as its file stores it.
struct StoredPicture {
    Bitmap bitmap;
    std::string exif;  // from the "Exif" mark on; may be empty
};

inline constexpr std::string_view kExifMark{"Exif\0\0", 6};
inline constexpr unsigned kLongestStoredSide = 32768;

std::optional<StoredPicture> DecodePng(std::string_view bytes);
// May already be scaled down, but not below `longestSide`.
std::optional<StoredPicture> DecodeJpeg(std::string_view bytes, int longestSide);

}  // namespace engine
