/*
 * Reads a level's text into a LevelSource and writes changed tapes and stuck points back into such
 * text. One Parser goes through the shared stamps first and the level second, so that prints in
 * the level can find those stamps. Each line is dispatched on its first word, except between
 * "stamp" and "end", where lines are collected as drawings. Parts, pieces and prints build on the
 * latest part, so their order in the text matters. The writers work line by line and leave other
 * lines as they are, apart from line ends and blank lines.
 */
#include "leveltool/source/LevelSource.h"

#include "engine/core/Files.h"
#include "leveltool/source/PrintParser.h"
#include "leveltool/source/ShapeParser.h"
#include "leveltool/source/Tints.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

namespace peelbox::leveltool {
namespace {

constexpr int MostTapes = 600;

class Parser {
public:
    void Parse(std::string_view text, std::string_view linePrefix);
    // Moves the source out, so it is to be called once, after the last Parse.
    LevelSource Result() { return std::move(_source); }

private:
    void ParseLine(Words& words, int line);
    bool ParseFact(Words& words);
    void ParseTaping(Words& words);
    void ParseTape(Words& words);
    void ParseStampLine(Words& words);
    PartSource& LastPart();

    LevelSource _source;
    // Kept from one Parse to the next, which is how the level sees the shared stamps.
    Stamps _stamps;
    /// The stamp between "stamp" and "end", and what it holds so far.
    std::string _stampName;
    std::vector<Ink> _stampInks;
};

// Line numbers start at 1 for each text. An error from any depth is caught here and thrown again
// with the prefix and number, so the functions below need not know where they are. Words left over
// after a line has been understood are an error too.
void Parser::Parse(std::string_view text, std::string_view linePrefix) {
    int number = 0;
    for (const std::string_view line : Lines(text)) {
        ++number;
        try {
            Words words(line);
            if (!words.IsDone())
                ParseLine(words, number);
            if (!words.IsDone())
                words.Refuse("the end of the line");
        } catch (const LevelError& error) {
            throw LevelError(fmt::format("{} {}: {}", linePrefix, number, error.what()));
        }
    }
    // Checked at the end of each text, so a stamp cannot begin in one and end in the other.
    if (!_stampName.empty())
        throw LevelError(fmt::format("the stamp \"{}\" has no \"end\"", _stampName));
}

void Parser::ParseLine(Words& words, int line) {
    // This test must come first: inside a stamp even a word that starts a shape or a fact belongs
    // to the drawing.
    if (!_stampName.empty()) {
        ParseStampLine(words);
    } else if (IsShapeWord(words.Peek())) {
        _source.parts.push_back(ParsePart(words, line));
    } else if (words.Take("+")) {
        ParseAttachment(words, line, LastPart());
    } else if (words.Take("print")) {
        // The prints go to the newest piece of the newest part, which after a "+" line is the
        // attachment if that was added last.
        for (PrintSource& print : ParsePrint(words, _stamps))
            LastPart().pieces.back().prints.push_back(std::move(print));
    } else if (words.Take("stamp")) {
        _stampName = words.Word();
    } else if (words.Take("join")) {
        // Braces evaluate from left to right, so the first word is the part and the second its
        // host.
        _source.joins.push_back({words.Word(), words.Word()});
    } else if (words.Take("tape")) {
        ParseTape(words);
    } else if (!ParseFact(words)) {
        words.Refuse("a shape, a print, a tape or a fact about the level");
    }
}

// Returns false if no keyword fits, which lets ParseLine name what it expected. A fact given twice
// keeps the later value, but "stuck" lines add up.
bool Parser::ParseFact(Words& words) {
    if (words.Take("name"))
        _source.name = words.Rest();
    else if (words.Take("topic"))
        _source.topic = words.Rest();
    else if (words.Take("difficulty"))
        _source.difficulty = words.Choice({"normal", "hard", "superhard"});
    else if (words.Take("view"))
        _source.view = words.Pair();
    else if (words.Take("gift"))
        _source.hasGift = true;
    else if (words.Take("tutorial"))
        _source.hasTutorial = true;
    else if (words.Take("once"))
        _source.loops = false;
    else if (words.Take("width"))
        _source.tapeWidth = words.Positive();
    else if (words.Take("taping"))
        ParseTaping(words);
    else if (words.Take("stuck"))
        _source.stuckPoints.push_back({words.Integer(0, 100), words.Integer(0, MostTapes), words.Integer(0, MostTapes),
                                       words.HasNumber() ? words.Integer(0, 100) : 0});
    else
        return false;
    return true;
}

// The count comes first and the options follow in any order. Percentages become shares, so "hidden
// 25" is stored as 0.25, while mix stays a number of places. Options left out keep their defaults.
void Parser::ParseTaping(Words& words) {
    TapingSource& taping = _source.taping;
    taping.count = words.Integer(6, MostTapes);
    while (!words.IsDone()) {
        if (words.Take("colours"))
            taping.colours = words.Integer(2, TapeColourCount);
        else if (words.Take("seed"))
            taping.seed = words.Integer(0, 999999);
        else if (words.Take("hidden"))
            taping.hidden = static_cast<float>(words.Integer(0, 100)) / 100;
        else if (words.Take("crossed"))
            taping.crossed = static_cast<float>(words.Integer(0, 100)) / 100;
        else if (words.Take("mix"))
            taping.mix = static_cast<float>(words.Integer(0, MostTapes));
        else
            words.Refuse("colours, seed, hidden, crossed or mix");
    }
}

void Parser::ParseTape(Words& words) {
    TapeSource tape;
    tape.name = words.Word();
    const std::optional<int> colour = FindTapeColour(words.Peek());
    // Refuse has to throw, because the colour is dereferenced below.
    if (!colour)
        words.Refuse("a tape colour");
    words.Word();
    tape.colour = *colour;
    words.Choice({"at"});
    tape.middle = words.Triple();
    words.Choice({"along"});
    tape.heading = words.Triple();
    words.Choice({"length"});
    tape.length = words.Positive();
    if (words.Take("before"))
        tape.before = words.Word();
    _source.tapes.push_back(tape);
}

void Parser::ParseStampLine(Words& words) {
    if (words.Take("end")) {
        // Taking the name and inks also empties both, which ends the stamp and readies the parser
        // for the next one. A stamp of the same name is replaced, so a level can override a shared
        // one. Since it is stored only here, a stamp can use those finished before it.
        _stamps[std::exchange(_stampName, {})] = std::exchange(_stampInks, {});
        return;
    }
    for (Ink& ink : ParseDrawing(words, _stamps))
        _stampInks.push_back(std::move(ink));
}

PartSource& Parser::LastPart() {
    if (_source.parts.empty())
        throw LevelError("there is no part yet to add this to");
    return _source.parts.back();
}

std::string Format(Vec3 vector) {
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:g} {:g} {:g}", vector.x + 0.0f, vector.y + 0.0f, vector.z + 0.0f);
}

} // namespace

LevelSource ParseLevel(std::string_view text, std::string_view stamps) {
    Parser parser;
    parser.Parse(stamps, "stamps.txt, line");
    parser.Parse(text, "line");
    return parser.Result();
}

// Only the leading digits count: "12-boat.level" is level 12. No digits, a number too large for an
// int, zero and negative numbers are refused. Without a stamps file the shared stamps are simply
// empty.
LevelSource LoadLevel(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    int number = 0;
    if (std::from_chars(stem.data(), stem.data() + stem.size(), number).ec != std::errc() || number < 1)
        throw LevelError("the file's name must begin with the level's number");
    const std::filesystem::path stamps = file.parent_path() / "stamps.txt";
    LevelSource source =
        ParseLevel(engine::ReadFile(file), std::filesystem::exists(stamps) ? engine::ReadFile(stamps) : "");
    source.number = number;
    return source;
}

// A priority of 0 is left out, as the parser assumes it: progress 50 with limits 3 and 8 becomes
// "stuck 50 3 8".
std::string WithStuckPoints(std::string_view text, const LevelSource& source) {
    std::string points;
    for (const auto& [progress, minimum, maximum, priority] : source.stuckPoints) {
        points += fmt::format("stuck {} {} {}{}\n", progress, minimum, maximum,
                              priority > 0 ? fmt::format(" {}", priority) : "");
    }
    std::string result;
    for (const std::string_view line : Lines(text)) {
        Words words(line);
        if (words.Take("stuck"))
            continue;
        result += fmt::format("{}\n", line);
        // The exchange empties the points, so a second "taping" line does not repeat them. If no
        // such line exists they are still there at the end and go in front of the text.
        if (words.Take("taping"))
            result += std::exchange(points, "");
    }
    return points + result;
}

// Drops the old lines wherever they stood and puts the new ones at the end, joins before tapes.
// The word order must match what ParseTape and the "join" branch read.
std::string WithTapes(std::string_view text, const LevelSource& source) {
    std::string result;
    for (const std::string_view line : Lines(text)) {
        Words words(line);
        if (!words.Take("tape") && !words.Take("join"))
            result += fmt::format("{}\n", line);
    }
    // Trims trailing line ends so that repeated writing does not pile up blank lines. For a text
    // of nothing but line ends the search gives npos, and adding 1 wraps to 0, which clears it
    // all.
    result.erase(result.find_last_not_of('\n') + 1);
    result += "\n\n";
    for (const JoinSource& join : source.joins)
        result += fmt::format("join {} {}\n", join.part, join.host);
    for (const TapeSource& tape : source.tapes) {
        result += fmt::format("tape {} {} at {} along {} length {:g}{}{}\n", tape.name, TapeColourWord(tape.colour),
                              Format(tape.middle), Format(tape.heading), tape.length,
                              tape.before.empty() ? "" : " before ", tape.before);
    }
    return result;
}

} // namespace peelbox::leveltool
