#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

// What a player could tell about the running game. Points are picture pixels from the top left.
namespace peelbox {

struct TraySnapshot {
    /// Empty for none.
    std::string color;
    int count = 0;
    bool locked = false;
    /// Its place in the row, in world units from the middle of the screen.
    float x = 0;
};

struct SlotSnapshot {
    /// Empty for a free slot.
    std::string color;
    bool locked = false;
};

struct TapeSnapshot {
    std::string name;
    std::string color;
    bool blocked = false;
    /// Where a tap would pick it now.
    std::optional<engine::Vec2> at;
};

struct ButtonSnapshot {
    std::string name;
    engine::Vec2 at;
};

struct Snapshot {
    std::string scene;
    /// The open ones, bottom first.
    std::vector<std::string> screens;
    /// Those that a tap would reach now, in drawing order.
    std::vector<ButtonSnapshot> buttons;
    std::vector<std::string> texts;
    int drawCalls = 0;
    int nodes = 0;

    /// The fields below mean something once the profile is loaded.
    bool hasProfile = false;
    int level = 0;
    int realLevel = 0;
    int coins = 0;
    int energy = 0;
    int hammer = 0;
    int scissor = 0;
    int broom = 0;

    /// Empty outside a level, and the fields below then mean nothing.
    std::string gameState;
    int completedTapes = 0;
    int totalTapes = 0;
    /// A tape or a tray still moves.
    bool busy = false;
    std::vector<TraySnapshot> trays;
    /// The visible slots.
    std::vector<SlotSnapshot> queue;
    /// Those still on the model.
    std::vector<TapeSnapshot> tapes;
};

/// Of the current world. Looking changes nothing in the game.
Snapshot TakeSnapshot();

// Single fields, cheap enough to ask for in every frame.
bool IsBusy();
/// The model neither turns nor moves back to the middle.
bool IsModelAtRest();
std::vector<std::string> OpenScreens();
std::vector<ButtonSnapshot> ButtonsInReach();
/// Where a tap reaches the topmost button of that name.
std::optional<engine::Vec2> FindButton(std::string_view name);

} // namespace peelbox
