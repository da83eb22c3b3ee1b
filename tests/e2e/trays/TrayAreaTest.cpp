/*
 * Builds small boards as level files, taps their tapes through the camera, and turns the tray area
 * into short strings and totals that tests can compare. Play writes the board and starts the
 * level, Tap finds a resting tape for each letter and hands it to TapMiddleOf, and the readers ask
 * the live trays and queue afresh on each call. Letters and colours are matched by position in one
 * string.
 */
#include "e2e/trays/TrayAreaTest.h"

#include "engine/assets/ResourceStore.h"
#include "engine/render/Camera.h"
#include "game/tape/TapeManager.h"
#include "game/tape/model/TapeView.h"
#include "game/tape/roll/RollPath.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/QueueSlot.h"
#include "game/trays/TrayLog.h"

#include <fmt/format.h>

namespace peelbox {

namespace {

// The order must match EveryTapeColor, since LetterOf and ColorOf convert by index: Y, at index 2,
// is the third colour.
constexpr std::string_view Letters = "ROYBNPGU";

char LetterOf(TapeColorName color) {
    return Letters[engine::IndexOf(EveryTapeColor, color)];
}

// An unknown letter gives npos, which at() rejects with an exception.
TapeColorName ColorOf(char letter) {
    return EveryTapeColor.at(Letters.find(letter));
}

// Lays the tapes out in rows of six, 0.8 apart, from (-2, 1.6) to the right and down. Tape 7 has
// column 1 and row 1, so it lies at (-1.2, 0.8). Tapes are 0.6 wide, which leaves a gap of 0.2 and
// no overlap. Doubled braces are literal ones in the format string.
std::string DescribeBoard(std::string_view tapes, float peelSeconds) {
    constexpr int Columns = 6;
    std::string children;
    for (int i = 0; i < engine::Count(tapes); ++i) {
        AppendItem(children, ",",
                   fmt::format(R"({{
            "name": "Tape_{:02}", "layer": "Tape", "position": [{}, {}, 0],
            "MeshRenderer": {{"mesh": {{"shape": "quad", "size": [0.6, 0.6]}}, "materials": ["materials/Tape"]}},
            "TapeView": {{"colorId": "{}", "tapeWidth": 0.6, "path": {{"peelWaypoints": [
                {{"position": [0, -0.3, 0], "rotation": [-90, 0, 0]}},
                {{"position": [0, 0.3, 0], "rotation": [-90, 0, 0]}}]}}}}}})",
                               i, i % Columns * 0.8 - 2, 1.6 - std::floor(1.0 * i / Columns) * 0.8,
                               engine::EnumName(ColorOf(tapes[i]))));
    }
    // The peel path runs from -0.3 to 0.3, a length of 0.6, so this speed makes a peel last
    // peelSeconds: 0.3 seconds need 2 units per second.
    return fmt::format(R"({{"name": "Board", "children": [{}],
        "TapeManager": {{"spSampleCountPerColor": 3, "enableRuntimeClickPeel": true, "clickRayDistance": 200,
                         "tapeClickMask": ["Tape"], "peelUnitsPerSecond": {}}}}})",
                       children, 0.6f / peelSeconds);
}

std::string Describe(const std::vector<ColorTraySystem::Tray>& trays) {
    std::string text;
    for (const auto& tray : trays) {
        const auto color = tray->Color();
        // The view is checked first, so a place without one reads as a gap whatever its colour.
        if (!tray->Visual())
            AppendItem(text, " ", "_");
        else
            AppendItem(text, " ", color ? fmt::format("{}{}", LetterOf(*color), tray->CurrentTapeCount()) : "#");
    }
    return text;
}

} // namespace

void TrayAreaTest::Play(std::string_view tapes, const Board& board) {
    game.Start();
    // The board must be in place under the level's path before StartLevel reads it.
    engine::Resources().AddFile(fmt::format("level_gd/Level_{}.json", board.level),
                                DescribeBoard(tapes, board.peelSeconds));
    StartLevel(board.level);
}

void TrayAreaTest::TapMiddleOf(const TapeView& tape) {
    const std::vector<engine::Vec3> path = TryGetAuthoredPolylineWorld(tape);
    // Averages the two points around the middle of the list, which for a path of two points is its
    // centre. With fewer than two points the unsigned index wraps round and at() throws.
    const engine::Vec3 middle = (path.at(path.size() / 2 - 1) + path.at(path.size() / 2)) / 2.0f;
    game.Tap(ScreenToPicture(devices.display, engine::Camera::Main()->WorldToScreenPoint(middle)));
}

void TrayAreaTest::Tap(std::string_view colors) {
    for (const char letter : colors) {
        const TapeManager& model = *Level().GetTapeManager();
        // Passing over tapes in motion makes "YY" hit two different tapes, as the first is already
        // peeling by the second tap.
        const auto tape = std::ranges::find_if(model.Tapes(), [&](const TapeView* candidate) {
            return candidate->ColorId() == ColorOf(letter) && !model.IsTapeAnimating(candidate);
        });
        if (tape == model.Tapes().end())
            throw std::runtime_error(fmt::format("no tape {} is left to tap", letter));
        TapMiddleOf(**tape);
    }
}

std::string TrayAreaTest::Row() {
    return Describe(Trays().ActiveTrays());
}

std::string TrayAreaTest::TemporaryTrays() {
    return Describe(Trays().TemporaryTrays());
}

std::string TrayAreaTest::Queue() {
    std::string text;
    // An occupied slot shows its tape first. An empty slot whose node is inactive adds no
    // character, so the text can be shorter than the list of slots.
    for (const QueueSlot* slot : Trays().QueueSlots()) {
        if (const TapeVisual* tape = slot->OccupyingTape())
            text += LetterOf(tape->Color());
        else if (slot->GetNode().IsActive())
            text += slot->IsLocked() ? '#' : '.';
    }
    return text;
}

int TrayAreaTest::CountTapes() {
    int count = Level().GetTapeManager()->GetRemainingTapeCount() + Trays().CurrentQueueCount() +
                Trays().SweptTapeCount() + Counters().EntitiesReached() * TapesPerTray;
    for (const auto* trays : {&Trays().ActiveTrays(), &Trays().TemporaryTrays()}) {
        for (const auto& tray : *trays) {
            // The tapes of a cleared tray are already in EntitiesReached times TapesPerTray, so
            // counting the tray as well would count them twice. A full tray that still waits for a
            // tape has not reached that counter and is counted here.
            const bool isCleared = tray->IsFull() && !tray->IsWaitingTape();
            count += isCleared ? 0 : tray->CurrentTapeCount();
        }
    }
    return count;
}

} // namespace peelbox
