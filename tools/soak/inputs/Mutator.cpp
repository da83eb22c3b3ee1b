/*
 * Damages a sample in a few rounds. Each round finds the values of the text afresh, since the last
 * change may have moved them, and replaces one by an odd constant or by a copy of another value.
 * Input with a null byte, or with nothing but separators, gets one byte overwritten instead.
 */
#include "soak/inputs/Mutator.h"

#include "engine/core/Random.h"

#include <array>
#include <cctype>
#include <vector>

namespace peelbox::soak {

using namespace engine;

namespace {

constexpr std::array OddNumbers{"0",     "-1",    "1",          "2",           "0.5",
                                "1e-30", "61",    "1e6",        "-1e6",        "3e38",
                                "-3e38", "1e300", "1000000",    "2147483646",  "255",
                                "1e-6",  "65536", "2147483647", "-2147483648", "9223372036854775807"};
constexpr std::array OddValues{"null", "true", "false", "[]", "{}", "\"\"", "\".\"", "\"/\"", "[null]", "[[]]", "0"};

struct Span {
    std::size_t start;
    std::size_t length;
};

bool IsNumber(char first) {
    return first == '-' || first == '.' || std::isdigit(static_cast<unsigned char>(first));
}

/// Every word, quoted text and bracketed value.
std::vector<Span> FindValues(std::string_view text) {
    // An opening bracket is remembered until a closing one of either kind turns up, so inner
    // values come before outer ones: {"a":[1]} yields "a", 1, [1] and then the whole. A bracket
    // left open yields nothing, and a quote left open runs to the end of the text.
    constexpr std::string_view Separators = " \t\r\n,:[]{}\"";
    std::vector<Span> values;
    std::vector<std::size_t> open;
    for (std::size_t at = 0, end = 0; at < text.size(); at = end) {
        end = at + 1;
        if (text[at] == '[' || text[at] == '{') {
            open.push_back(at);
        } else if ((text[at] == ']' || text[at] == '}') && !open.empty()) {
            values.push_back({open.back(), end - open.back()});
            open.pop_back();
        } else if (text[at] == '"' || Separators.find(text[at]) == std::string_view::npos) {
            end = text[at] == '"' ? std::min(text.find('"', end), text.size() - 1) + 1
                                  : std::min(text.find_first_of(Separators, end), text.size());
            values.push_back({at, end - at});
        }
    }
    return values;
}

void ChangeValue(std::string& text, const std::vector<Span>& values, Random& dice) {
    // Most of a JSON text is keys, and with a wrong key the loader gets no further.
    Span value = dice.Pick(values);
    const auto isKey = [&] { return text[value.start + value.length] == ':'; };
    // Four picks in all, and then even a key is taken: were half the values keys, 1 in 16 changes
    // would still hit one.
    for (int attempt = 0; attempt < 3 && isKey(); ++attempt)
        value = dice.Pick(values);

    std::string replacement = dice.Pick(OddValues);
    // With Value() spread evenly over 0 to 1, a number becomes an odd number in 90% of cases,
    // another value in 7% and an odd value in 3%. Anything else becomes another value in 70% and
    // an odd value in 30%.
    if (IsNumber(text[value.start]) && dice.Value() < 0.9f) {
        replacement = dice.Pick(OddNumbers);
    } else if (dice.Value() < 0.7f) {
        Span other = dice.Pick(values);
        for (int attempt = 0; attempt < 8 && text[other.start] != text[value.start]; ++attempt)
            other = dice.Pick(values);
        replacement = text.substr(other.start, other.length);
    }
    text.replace(value.start, value.length, replacement);
}

} // namespace

std::string Mutate(std::string input, Random& dice) {
    for (int changes = dice.Range(1, 5); changes > 0 && !input.empty(); --changes) {
        const bool isText = input.find('\0') == std::string::npos;
        const std::vector<Span> values = isText ? FindValues(input) : std::vector<Span>();
        if (values.empty())
            dice.Pick(input) = static_cast<char>(dice.Value() < 0.5f ? 0xff : dice.Next());
        else
            ChangeValue(input, values, dice);
    }
    return input;
}

} // namespace peelbox::soak
