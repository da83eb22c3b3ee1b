#pragma once

#include "leveltool/shapes/Polygon.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace peelbox::leveltool {

/// The words of one line, read from left to right. Whatever is not as expected throws LevelError.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsDone() const { return _next == _words.size(); }
    /// Empty at the end of the line.
    std::string_view Peek() const;
    std::string Word();
    /// Skips the next word if it is this one.
    bool Take(std::string_view word);
    /// The position of the next word among the choices.
    int Choice(std::initializer_list<std::string_view> choices);
    /// The remaining words as one text.
    std::string Rest();

    bool HasNumber() const;
    float Number();
    float Positive();
    int Integer(int lowest, int highest);
    Vec2 Pair();
    Vec3 Triple();
    /// One positive number for both, or two.
    Vec2 Size();
    /// Pairs for as long as there are numbers.
    Polygon Points(size_t fewest);

    /// Reports the next word as one that does not belong here.
    [[noreturn]] void Refuse(std::string_view expected) const;

private:
    std::vector<std::string> _words;
    size_t _next = 0;
};

std::vector<std::string_view> Lines(std::string_view text);

} // namespace peelbox::leveltool
