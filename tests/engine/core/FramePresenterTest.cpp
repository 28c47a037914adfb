#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/FramePresenter.h"

namespace eng {
namespace {

// The conversion into a window surface's format gives what SDL's own copy without blending gives,
// every byte of every pixel, for the formats windows have, over rows with padding at their ends.
TEST(FramePresenterTest, ConvertsLikeSdlsCopyIntoEveryWindowFormat) {
    constexpr int kWidth = 37, kRows = 5, kPitch = kWidth * 4 + 12;
    std::vector<std::uint8_t> source(static_cast<std::size_t>(kPitch) * kRows);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<std::uint8_t>(i * 131 + 7);
    for (Uint32 format :
         {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_BGR888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_BGRA8888,
          SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGBX8888, SDL_PIXELFORMAT_BGRX8888}) {
        SDL_PixelFormat* f = SDL_AllocFormat(format);
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(FramePresenter::convertsTo(*f)) << SDL_GetPixelFormatName(format);
        std::vector<std::uint8_t> want(source.size()), got = source;
        ASSERT_EQ(SDL_ConvertPixels(kWidth, kRows, SDL_PIXELFORMAT_RGBA32, source.data(), kPitch, format, want.data(),
                                    kPitch),
                  0);
        FramePresenter::convertFromRgba32(got.data(), kWidth, kRows, kPitch, *f);
        for (int y = 0; y < kRows; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * kPitch;
            EXPECT_EQ(std::memcmp(&got[row], &want[row], kWidth * 4), 0)
                << SDL_GetPixelFormatName(format) << ", row " << y;
            // The padding past a row's pixels is not the frame's: it stays as it was.
            EXPECT_EQ(std::memcmp(&got[row + kWidth * 4], &source[row + kWidth * 4], kPitch - kWidth * 4), 0);
        }
        SDL_FreeFormat(f);
    }
    SDL_PixelFormat* narrow = SDL_AllocFormat(SDL_PIXELFORMAT_RGB565);
    EXPECT_FALSE(FramePresenter::convertsTo(*narrow));
    SDL_FreeFormat(narrow);
}

}  // namespace
}  // namespace eng
