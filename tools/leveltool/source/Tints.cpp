/*
 * Looks up colours by word and gives them as channels from 0 to 1. Board tints and tape tints are
 * separate tables, because a tape colour is also a number: its place in TapeTints, counted from 1.
 * The tape functions convert between that number, the word and the tint.
 */
#include "leveltool/source/Tints.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace peelbox::leveltool {
namespace {

struct Tint {
    std::string_view name;
    unsigned rgb;
};

// Chalky, like poster paint on board, so that the saturated tapes stand out against every one of them.
constexpr auto BoardTints = std::to_array<Tint>({
    {"kraft", 0xe6b579},  {"sand", 0xf3d6a2},   {"tan", 0xcf975c},   {"cocoa", 0xa9784f}, {"bark", 0x7d583c},
    {"cream", 0xfbefd5},  {"white", 0xfffcf4},  {"grey", 0xc9c8c6},  {"slate", 0x8a93a0}, {"coal", 0x55525a},
    {"ink", 0x45302a},    {"brick", 0xd9806a},  {"coral", 0xf2a287}, {"rose", 0xf3c1bb},  {"peach", 0xf8c995},
    {"butter", 0xf7e19a}, {"gold", 0xedc162},   {"lime", 0xcfdc95},  {"sage", 0xa3c293},  {"moss", 0x789c6e},
    {"mint", 0xb2e0cd},   {"teal", 0x78b5b0},   {"sky", 0xb5dcf0},   {"denim", 0x86a6cb}, {"lilac", 0xc7b5dc},
    {"plum", 0x9c7c9f},   {"cherry", 0xcf5549},
});

// The order is the numbering, so moving an entry renumbers the tapes.
constexpr std::array<Tint, TapeColourCount> TapeTints{{
    {"red", 0xee2f3a},
    {"orange", 0xff8410},
    {"yellow", 0xffd814},
    {"blue", 0x1b8cf5},
    {"brown", 0x7e4420},
    {"pink", 0xff86c4},
    {"green", 0x2fbe3c},
    {"purple", 0x9142ec},
}};

Vec3 FromRgb(unsigned rgb) {
    // 0xff8410 gives 255, 132 and 16, so about 1, 0.52 and 0.06.
    return Vec3(rgb >> 16U, (rgb >> 8U) & 0xffU, rgb & 0xffU) / 255.0f;
}

} // namespace

std::optional<Vec3> FindTint(std::string_view word) {
    unsigned rgb = 0;
    // The digits must reach the end of the word; "#12345g" stops early, is then sought as a name
    // and is not found.
    if (word.size() == 7 && word[0] == '#' && std::from_chars(word.begin() + 1, word.end(), rgb, 16).ptr == word.end())
        return FromRgb(rgb);
    const auto* found = std::ranges::find(BoardTints, word, &Tint::name);
    return found == BoardTints.end() ? std::nullopt : std::optional(FromRgb(found->rgb));
}

std::optional<int> FindTapeColour(std::string_view word) {
    const auto* found = std::ranges::find(TapeTints, word, &Tint::name);
    // "blue" is at index 3, so it is colour 4.
    return found == TapeTints.end() ? std::nullopt : std::optional(static_cast<int>(found - TapeTints.begin()) + 1);
}

std::string_view TapeColourWord(int colour) {
    // Colour 0 wraps to a huge index, so `at` throws for it just as it does for 9.
    return TapeTints.at(static_cast<size_t>(colour - 1)).name;
}

Vec3 TapeTint(int colour) {
    return FromRgb(TapeTints.at(static_cast<size_t>(colour - 1)).rgb);
}

} // namespace peelbox::leveltool
