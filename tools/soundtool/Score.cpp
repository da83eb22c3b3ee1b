/*
 * Turns a score written as text into timed notes. ReadScore walks through the words, of which each
 * but the bar line "|" takes up one step; AddChord splits a word into notes, and ReadKey turns
 * each name into a key number. A "." lengthens the latest chord and a "-" is a rest.
 */
#include "soundtool/Score.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace peelbox {
namespace {

constexpr float SoftStrength = 0.55f;

int ReadKey(std::string_view name) {
    // A letter's position is its semitone above C, so A4 gives (4 + 1) * 12 + 9 = 69, and B#3
    // gives 60, the same as C4.
    constexpr std::string_view Octave = "C D EF G A B";
    const std::size_t letter = name.empty() ? std::string_view::npos : Octave.find(name.front());
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    if (letter == std::string_view::npos || !(name.size() == 2 || sharp || flat) || name.back() < '0' ||
        name.back() > '9')
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    return (name.back() - '0' + 1) * 12 + static_cast<int>(letter) + (sharp ? 1 : 0) - (flat ? 1 : 0);
}

void AddChord(std::string word, double start, double length, std::vector<Note>& notes) {
    const bool soft = word.ends_with('\'');
    if (soft)
        word.pop_back();
    std::istringstream names(word);
    for (std::string name; std::getline(names, name, '+');)
        notes.push_back({.start = start, .length = length, .key = ReadKey(name), .strength = soft ? SoftStrength : 1});
}

} // namespace

std::vector<Note> ReadScore(std::string_view score, double start, double step) {
    std::vector<Note> notes;
    std::size_t firstHeld = 0;
    int steps = 0;
    int bars = 0;
    int barLength = 0;
    std::istringstream words{std::string(score)};
    for (std::string word; words >> word;) {
        if (word == "|") {
            if (++bars == 1)
                barLength = steps;
            // Compares running totals, so with four steps to a bar the second "|" must come after
            // step 8.
            if (steps != bars * barLength)
                throw std::runtime_error(fmt::format("bar {} is not {} steps long like the first", bars, barLength));
            continue;
        }
        if (word == ".") {
            for (std::size_t held = firstHeld; held < notes.size(); ++held)
                notes[held].length += step;
        } else {
            // After a rest this points past the last note, so a "." that follows prolongs the
            // silence.
            firstHeld = notes.size();
            if (word != "-")
                AddChord(word, start + steps * step, step, notes);
        }
        ++steps;
    }
    return notes;
}

} // namespace peelbox
