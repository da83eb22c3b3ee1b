#pragma once

#include "leveltool/shapes/Solid.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace peelbox::leveltool {

/// A patch of one colour, as convex outlines.
struct Ink {
    std::vector<Polygon> patches;
    /// Unset in a stamp where the print that uses it chooses the colour.
    std::optional<Vec3> colour;
    /// New tapes go round it.
    bool isKeptClear = false;
};

/// Inks thrown onto one side of a piece, later over earlier.
struct PrintSource {
    /// Right, up and outward as seen from that side, in the piece's frame.
    Basis side{1};
    std::vector<Ink> inks;
};

/// One shape line.
struct PieceSource {
    int line = 0;
    Form form;
    /// Where the piece stands and how it is turned; prints and splits go by this frame.
    Placement frame;
    /// How the form's own axis lies in that frame.
    Basis axis{1};
    Vec3 colour{};
    /// Applied in the model's space; the first is the piece as written.
    std::vector<Placement> copies{Placement{}};
    std::vector<PrintSource> prints;
};

/// A named shape line with the "+" lines that follow it. Each copy and each slice of it is a part.
struct PartSource {
    std::string name;
    std::vector<PieceSource> pieces;
    glm::ivec3 split{1};
    /// Above 0, the shape is six boards of this thickness round a cavity.
    float wall = 0;
};

/// A part too small for a tape, and the part that it falls with.
struct JoinSource {
    std::string part;
    std::string host;
};

/// A tape runs straight ahead both ways from its middle, bending with the board.
struct TapeSource {
    std::string name;
    /// The value of a TapeColorName.
    int colour = 1;
    Vec3 middle{};
    Vec3 heading{};
    float length = 0;
    /// The first part that is added after this tape; empty if it is laid on the finished model.
    std::string before;
};

/// What the automatic taper aims for.
struct TapingSource {
    int count = 0;
    int colours = 2;
    int seed = 1;
    /// Share of tapes that start out of sight.
    std::optional<float> hidden;
    /// Share of tapes laid across another.
    std::optional<float> crossed;
    /// How many places in a winning order a tape may stray from the other two of its tray.
    std::optional<float> mix;
};

struct StuckPoint {
    int progress = 0;
    int minimum = 0;
    int maximum = 0;
    int priority = 0;
};

/// All that a level file says. Lengths are in the author's units.
struct LevelSource {
    int number = 0;
    std::string name;
    std::string topic;
    /// The value of a LoopDifficulty.
    int difficulty = 0;
    /// Degrees that the model is tipped towards the player, and turned to show its right side.
    Vec2 view{22, 32};
    bool hasGift = false;
    bool hasTutorial = false;
    /// It can come round again after the last level.
    bool loops = true;
    /// In the game's units, unlike the other lengths.
    std::optional<float> tapeWidth;
    TapingSource taping;
    std::vector<StuckPoint> stuckPoints;
    std::vector<PartSource> parts;
    std::vector<JoinSource> joins;
    std::vector<TapeSource> tapes;
};

/// `stamps` is the text of the shared stamps, which the level may print. Throws LevelError, naming the line.
LevelSource ParseLevel(std::string_view text, std::string_view stamps = {});
/// Reads "<number>-<anything>.level", with the "stamps.txt" beside it.
LevelSource LoadLevel(const std::filesystem::path& file);
/// The text with its "join" and "tape" lines replaced by those of `source`.
std::string WithTapes(std::string_view text, const LevelSource& source);
/// The text with its "stuck" lines replaced by those of `source`, which follow the "taping" line.
std::string WithStuckPoints(std::string_view text, const LevelSource& source);

} // namespace peelbox::leveltool
