/*
 * Paints covers and portraits from simple shapes. A generator keyed by seed, id and salt picks
 * colours and sizes, the shapes go onto a PngCanvas from back to front, and the encoded bytes are
 * returned. Nothing is kept between calls, so the order of requests has no influence on a picture.
 */
#include "ImageFactory.h"

#include <vector>

#include "PngCanvas.h"
#include "Random.h"

namespace {

using Colour = PngCanvas::Colour;

const std::vector<Colour> kPalette = {{0x1f, 0x6f, 0x5c}, {0x8e, 0x3b, 0x46}, {0x2d, 0x4a, 0x8a},
                                      {0xc2, 0x7c, 0x0e}, {0x5b, 0x3a, 0x8c}, {0x2f, 0x2f, 0x2f},
                                      {0x0e, 0x7c, 0x86}, {0x9c, 0x5a, 0x2b}};
const Colour kWhite{0xff, 0xff, 0xff};
const Colour kBlack{0x00, 0x00, 0x00};
// Portraits use this value plus one, so a book and an author with the same id draw from
// differently keyed generators.
constexpr std::uint64_t kImageSalt = 77;

}  // namespace

std::string ImageFactory::cover(std::uint64_t seed, std::int64_t id, bool thumbnail) {
    Random random = Random::forKey(seed, id, kImageSalt);
    // Only the scale depends on thumbnail, and it is applied after the random draws. Both sizes
    // therefore share one layout: 100 x 150 or 200 x 300 pixels.
    const int s = thumbnail ? 1 : 2;  // drawn at 100 x 150 units
    const Colour base = random.pick(kPalette);
    PngCanvas canvas(100 * s, 150 * s, base);
    // Repaints the whole canvas, so it has to come before the shapes.
    canvas.fillGradient(0, 150 * s, base.mixedWith(kWhite, 0.25), base.mixedWith(kBlack, 0.35));
    canvas.fillCircle(random.between(25, 75) * s, random.between(35, 70) * s,
                      random.between(12, 26) * s, base.mixedWith(kWhite, 0.6));
    canvas.fillRect(0, 110 * s, 100 * s, 40 * s, base.mixedWith(kBlack, 0.5));
    canvas.fillRect(10 * s, 118 * s, random.between(50, 80) * s, 5 * s, kWhite);
    canvas.fillRect(10 * s, 128 * s, random.between(30, 60) * s, 4 * s,
                    base.mixedWith(kWhite, 0.7));
    // Painted last because the dark band starts at column 0 and a circle at 25 with radius 26
    // reaches the left edge.
    canvas.fillRect(0, 0, 4 * s, 150 * s, base.mixedWith(kBlack, 0.6));  // the spine
    return canvas.encode();
}

std::string ImageFactory::authorPhoto(std::uint64_t seed, std::int64_t id, bool thumbnail) {
    Random random = Random::forKey(seed, id, kImageSalt + 1);
    const int s = thumbnail ? 1 : 2;  // drawn at 80 x 80 units
    const Colour background = random.pick(kPalette).mixedWith(kWhite, 0.55);
    const Colour person = random.pick(kPalette).mixedWith(kBlack, 0.2);
    PngCanvas canvas(80 * s, 80 * s, background);
    // The centre lies below the 80-unit canvas; clipping leaves just the cap from unit 92 - 36 =
    // 56 down.
    canvas.fillCircle(40 * s, 92 * s, 36 * s, person);                          // shoulders
    canvas.fillCircle(40 * s, 34 * s, 17 * s, person.mixedWith(kWhite, 0.35));  // head
    return canvas.encode();
}
