/*
 * Holds an RGB picture in memory and writes it out as PNG. The constructor paints the background,
 * and every shape ends in set, which ignores points off the canvas, so callers may draw partly
 * outside it. There is no transparency: a later shape replaces what lies beneath. encode
 * compresses a copy of the pixels and wraps it in PNG chunks, leaving the canvas usable.
 */
#include "PngCanvas.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace {

// PNG stores numbers with the most significant byte first; each cast keeps the low eight bits, so
// 0x01020304 becomes 01 02 03 04.
void appendBigEndian(std::string& out, std::uint32_t value) {
    out.push_back(static_cast<char>(value >> 24));
    out.push_back(static_cast<char>(value >> 16));
    out.push_back(static_cast<char>(value >> 8));
    out.push_back(static_cast<char>(value));
}

// The length counts the data alone, but the checksum covers type and data, which is why the two
// are joined first. The type must have four characters.
void appendChunk(std::string& out, const char* type, const std::string& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    const auto* bytes = reinterpret_cast<const Bytef*>(typed.data());
    appendBigEndian(out, static_cast<std::uint32_t>(
                             crc32(crc32(0L, Z_NULL, 0), bytes, static_cast<uInt>(typed.size()))));
}

}  // namespace

// A share of 0 gives this colour and 1 the other; values outside that range can leave the byte
// range. The difference is an int and may be negative, and the fraction is cut off: 31 mixed with
// 255 at 0.25 is 31 + 224 * 0.25 = 87.
PngCanvas::Colour PngCanvas::Colour::mixedWith(Colour other, double share) const {
    auto mix = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * share);
    };
    return {mix(r, other.r), mix(g, other.g), mix(b, other.b)};
}

PngCanvas::PngCanvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3) {
    fillRect(0, 0, width, height, background);
}

void PngCanvas::set(int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    // Rows follow one another with three bytes per pixel: on a canvas 100 wide, the point (2, 1)
    // starts at (1 * 100 + 2) * 3 = 306.
    const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 3;
    pixels_[at] = colour.r;
    pixels_[at + 1] = colour.g;
    pixels_[at + 2] = colour.b;
}

void PngCanvas::fillRect(int x, int y, int w, int h, Colour colour) {
    // Limiting the loops to the canvas skips the parts outside; a zero or negative size paints
    // nothing.
    for (int row = std::max(0, y); row < std::min(height_, y + h); ++row) {
        for (int column = std::max(0, x); column < std::min(width_, x + w); ++column) {
            set(column, row, colour);
        }
    }
}

void PngCanvas::fillCircle(int centreX, int centreY, int radius, Colour colour) {
    for (int row = centreY - radius; row <= centreY + radius; ++row) {
        for (int column = centreX - radius; column <= centreX + radius; ++column) {
            const int dx = column - centreX;
            const int dy = row - centreY;
            // Comparing squares avoids a root. The edge is included, so a circle is 2 * radius + 1
            // pixels wide.
            if (dx * dx + dy * dy <= radius * radius)
                set(column, row, colour);
        }
    }
}

void PngCanvas::fillGradient(int y, int h, Colour top, Colour bottom) {
    for (int row = 0; row < h; ++row) {
        // Dividing by h - 1 gives the last row exactly the bottom colour; a single row takes the
        // top colour instead of dividing by zero.
        fillRect(0, y + row, width_, 1, top.mixedWith(bottom, h > 1 ? row / double(h - 1) : 0));
    }
}

std::string PngCanvas::encode() const {
    std::string raw;
    raw.reserve(pixels_.size() + height_);
    // PNG expects a filter byte before each row, so a 100 x 150 picture has 150 * 301 = 45150 raw
    // bytes.
    for (int row = 0; row < height_; ++row) {
        raw.push_back('\0');  // filter type "none"
        raw.append(
            reinterpret_cast<const char*>(&pixels_[static_cast<std::size_t>(row) * width_ * 3]),
            static_cast<std::size_t>(width_) * 3);
    }
    // compressBound gives the worst-case size. compress2 reads packedSize as the room available
    // and overwrites it with the bytes used, hence the resize afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()),
                  6) != Z_OK) {
        throw std::runtime_error("PNG compression failed");
    }
    packed.resize(packedSize);

    std::string header;
    appendBigEndian(header, static_cast<std::uint32_t>(width_));
    appendBigEndian(header, static_cast<std::uint32_t>(height_));
    // The explicit length is needed because the text contains zero bytes, where a plain C string
    // would end.
    header +=
        std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter, no interlace

    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The format requires IHDR first and IEND last.
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}
