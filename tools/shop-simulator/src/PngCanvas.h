#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small RGB raster with the few shapes the generated pictures need, written out as PNG.
class PngCanvas {
public:
    struct Colour {
        std::uint8_t r, g, b;
        Colour mixedWith(Colour other, double share) const;
    };

    PngCanvas(int width, int height, Colour background);

    int width() const { return width_; }
    int height() const { return height_; }

    void fillRect(int x, int y, int w, int h, Colour colour);
    void fillCircle(int centreX, int centreY, int radius, Colour colour);
    // A vertical gradient over the rows [y, y + h).
    void fillGradient(int y, int h, Colour top, Colour bottom);

    // The picture as a PNG file (8-bit RGB, deflate-compressed).
    std::string encode() const;

private:
    void set(int x, int y, Colour colour);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};
