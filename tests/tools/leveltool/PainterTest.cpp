#include "leveltool/output/Painter.h"

#include "leveltool/output/Prints.h"
#include "leveltool/source/Tints.h"
#include "support/TestFolders.h"

#include <glm/gtx/component_wise.hpp>
#include <gmock/gmock.h>

namespace peelbox::leveltool {
namespace {

/// Where a picture shows a print's ink, and whether that is lighter or darker than the print's ground.
enum class Ink : std::int8_t { None, Lighter, Darker };

/// The level's thumbnail, with every tape in one colour.
engine::Bitmap PaintAllIn(Level level, int colour, const TapePrints& prints) {
    for (Tape& tape : level.tapes)
        tape.colour = colour;
    return Paint(level, prints, {.rotation = level.StartRotation(), .size = 320});
}

/// Where the tapes are, but not at their edges, where they blend with the board: the pixels that the tapes' colour
/// changes, with all four neighbours.
std::vector<bool> InsideTapes(const std::vector<engine::Bitmap>& pictures) {
    const engine::Size2 size = pictures.front().Size();
    const auto isTape = [&](int x, int y) {
        return std::ranges::any_of(pictures,
                                   [&](const engine::Bitmap& other) { return other.At(x, y) != pictures[0].At(x, y); });
    };
    std::vector<bool> inside(static_cast<size_t>(size.x * size.y));
    for (int y = 1; y + 1 < size.y; ++y) {
        for (int x = 1; x + 1 < size.x; ++x)
            inside[(y * size.x) + x] =
                isTape(x, y) && isTape(x - 1, y) && isTape(x + 1, y) && isTape(x, y - 1) && isTape(x, y + 1);
    }
    return inside;
}

/// Light and shade scale the channels of a print's ground nearly alike, and never by more than 1.04; its ink differs.
std::vector<Ink> InkOf(const engine::Bitmap& picture, int colour, const std::vector<bool>& inside) {
    constexpr float Byte = 1 / 255.0f;
    const Vec3 ground = TapeTint(colour) + Byte;
    std::vector<Ink> ink(inside.size(), Ink::None);
    for (size_t i = 0; i < ink.size(); ++i) {
        const engine::Color32 pixel = picture.Pixels()[i];
        const Vec3 light = (Vec3(pixel.r, pixel.g, pixel.b) / 255.0f + Byte) / ground;
        if (inside[i] && glm::compMax(light) > 1.3f * glm::compMin(light))
            ink[i] = glm::compMax(light) > 1.1f ? Ink::Lighter : Ink::Darker;
    }
    return ink;
}

/// The share of the pixels with ink in either picture that have the same in both.
float Overlap(const std::vector<Ink>& a, const std::vector<Ink>& b) {
    size_t same = 0;
    size_t either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        same += a[i] != Ink::None && a[i] == b[i];
        either += a[i] != Ink::None || b[i] != Ink::None;
    }
    return either == 0 ? 1 : static_cast<float>(same) / static_cast<float>(either);
}

// Prints tell the colours apart for those who cannot tell them by hue, and the thumbnails must show them as play does.
TEST(PainterTest, EachTapeColourHasAPrintOfItsOwn) {
    const Level level = BuildLevel(LoadLevel(AssetFolder() + "/levels/01-parcel.level"));
    const TapePrints prints(AssetFolder());
    std::vector<engine::Bitmap> pictures;
    for (int colour = 1; colour <= TapeColourCount; ++colour)
        pictures.push_back(PaintAllIn(level, colour, prints));
    const std::vector<bool> inside = InsideTapes(pictures);
    const auto tapePixels = std::ranges::count(inside, true);
    ASSERT_GT(tapePixels, 2000);

    std::vector<std::vector<Ink>> inks;
    for (int colour = 1; colour <= TapeColourCount; ++colour) {
        inks.push_back(InkOf(pictures[colour - 1], colour, inside));
        const auto inked = std::ranges::count_if(inks.back(), [](Ink ink) { return ink != Ink::None; });
        EXPECT_GT(inked, tapePixels / 10) << TapeColourWord(colour) << " shows hardly any print";
    }
    for (int a = 1; a <= TapeColourCount; ++a) {
        for (int b = a + 1; b <= TapeColourCount; ++b)
            EXPECT_LT(Overlap(inks[a - 1], inks[b - 1]), 0.65f)
                << TapeColourWord(a) << " and " << TapeColourWord(b) << " show the same print";
    }
}

} // namespace
} // namespace peelbox::leveltool
