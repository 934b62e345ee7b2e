#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Rect;

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {});

    static Bitmap FromPng(std::string_view png);
    void SavePng(const std::string& path) const;

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

    // Where the rectangle reaches beyond the bitmap, the edge is repeated.
    Bitmap Cropped(int left, int top, int columns, int rows) const;
    Bitmap Cropped(const Rect& uv) const;

    // Half as wide and high, rounded up.
    Bitmap Halved() const;

    void Premultiply();
    void FlipVertically();
    bool IsOpaque() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

}
