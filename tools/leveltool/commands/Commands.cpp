/*
 * Runs one command over the named level files and turns the outcome into an exit code. CommandLine
 * uses up its list of arguments: Run takes the command, the command takes its options and then its
 * target, and what is left counts as level files, so this order matters. A std::invalid_argument
 * means a misused line; it ends the run with the usage and code 2. A std::runtime_error from one
 * file is printed under that file's name, the other files still get their turn, and the code is 1.
 */
#include "leveltool/commands/Commands.h"

#include "engine/core/Files.h"
#include "leveltool/output/Baker.h"
#include "leveltool/output/Painter.h"
#include "leveltool/output/Prints.h"
#include "leveltool/source/Words.h"
#include "leveltool/tapes/Checker.h"
#include "leveltool/tapes/Difficulty.h"
#include "leveltool/tapes/Taper.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>

namespace peelbox::leveltool {
namespace {

constexpr std::string_view Usage = R"(usage: leveltool COMMAND FILE.level...
  tape              lay new tapes as the file's "taping" line asks, write them into it, and check
  colour            keep the tapes, and deal their colours again
  tune              keep the tapes, and choose colours and stuck points for the win rate that the level's
                    difficulty calls for, or for one from --lowest to --highest PERCENT
  rate              print a table of how often a casual player wins
  check             report all that is wrong, also a level that cannot be won
  draw OUT.png      draw six views of each level, or with --gallery one; --bare leaves the tapes out,
                    --peeled PERCENT takes some off, --size PIXELS sets the size of a view
  bake FOLDER       check, then write the model and its pictures
  sheets FOLDER     write the data sheets that list these levels
)";

size_t CountColours(const Level& level) {
    std::set<int> colours;
    for (const Tape& tape : level.tapes)
        colours.insert(tape.colour);
    return colours.size();
}

std::string Summary(const Level& level) {
    // The groups below overlap, since one tape can be both crossed and hidden, so their counts
    // need not add up to the number of tapes. Free tapes are taken from a new Progress, before
    // anything is peeled.
    const auto count = [&](auto test) { return std::ranges::count_if(level.tapes, test); };
    size_t triangles = 0;
    for (const Tape& tape : level.tapes)
        triangles += RibbonSkin(level.BoardOf(tape), tape.ribbon, tape.layer).size();
    for (const Part& part : level.model.parts)
        triangles += part.Skin().size();
    return fmt::format("{} parts, {} tapes of {} colours ({} free, {} crossed, {} covered, {} hidden; {} join parts, "
                       "{} turn a corner), {} triangles",
                       level.model.parts.size(), level.tapes.size(), CountColours(level),
                       Progress(level).FreeTapes().size(), count([](const Tape& tape) { return !tape.above.empty(); }),
                       count([](const Tape& tape) { return !tape.blockers.empty(); }),
                       count([](const Tape& tape) { return tape.cover.IsHidden(); }),
                       count([](const Tape& tape) { return tape.holds.size() > 1; }),
                       count([](const Tape& tape) { return tape.ribbon.TurnsCorner(); }), triangles);
}

// Puts all problems into one error, a line each; ForEachFile splits them again to name the file on
// every line.
Level LoadChecked(const std::string& file) {
    Level level = BuildLevel(LoadLevel(file));
    if (const std::vector<std::string> problems = CheckLevel(level); !problems.empty())
        throw LevelError(fmt::format("{}", fmt::join(problems, "\n")));
    return level;
}

// Keeps the order of the list, which Bake relies on.
void Write(const std::string& folder, const std::vector<BakedFile>& files) {
    for (const BakedFile& file : files)
        engine::WriteFile(folder + "/" + file.path, file.bytes);
}

// Good for one Run, since that uses up the arguments.
class CommandLine {
public:
    CommandLine(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors)
        : _arguments(std::move(arguments)), _output(output), _errors(errors) {}

    int Run();

private:
    std::string TakeFirst();
    bool TakeFlag(std::string_view flag);
    int TakeNumber(std::string_view option, int lowest, int highest, int fallback);
    /// Goes on after a file that fails, so that one run reports all of them.
    bool ForEachFile(const std::function<void(const std::string&)>& work);

    bool Rewrite(LevelSource (*change)(LevelSource));
    void Check(const std::string& file);
    bool TuneLevels();
    bool Rate();
    bool Draw();
    bool Bake();
    bool Sheets();

    // The words that have not been taken yet.
    std::vector<std::string> _arguments;
    std::ostream& _output;
    std::ostream& _errors;
};

int CommandLine::Run() {
    const std::string command = TakeFirst();
    bool isSound = false;
    if (command == "tape")
        isSound = Rewrite(TapeModel);
    else if (command == "colour")
        isSound = Rewrite(ColourTapes);
    else if (command == "tune")
        isSound = TuneLevels();
    else if (command == "rate")
        isSound = Rate();
    else if (command == "check")
        isSound = ForEachFile([&](const std::string& file) { Check(file); });
    else if (command == "draw")
        isSound = Draw();
    else if (command == "bake")
        isSound = Bake();
    else if (command == "sheets")
        isSound = Sheets();
    else
        throw std::invalid_argument(fmt::format("there is no command \"{}\"", command));
    return isSound ? 0 : 1;
}

std::string CommandLine::TakeFirst() {
    if (_arguments.empty())
        throw std::invalid_argument("too few arguments");
    std::string first = _arguments.front();
    _arguments.erase(_arguments.begin());
    return first;
}

bool CommandLine::TakeFlag(std::string_view flag) {
    // Removes the flag wherever it stands, also when it is repeated, so that it is not taken for a
    // file.
    return std::erase(_arguments, flag) > 0;
}

// The option may stand anywhere before or after the files. The fallback is not held to the range,
// which lets TuneLevels pass -1 for "not given".
int CommandLine::TakeNumber(std::string_view option, int lowest, int highest, int fallback) {
    const auto found = std::ranges::find(_arguments, option);
    if (found == _arguments.end())
        return fallback;
    try {
        // The option may be the last word, so the end is tested before the next word is read.
        const int number = Words(found + 1 == _arguments.end() ? "" : found[1]).Integer(lowest, highest);
        _arguments.erase(found, found + 2);
        return number;
    } catch (const LevelError& error) {
        // Turned into the other kind of error, because a bad option is a fault of the line and not
        // of a level: it gets the usage and code 2 instead of 1.
        throw std::invalid_argument(fmt::format("{}: {}", option, error.what()));
    }
}

// Expects the options and the target to be taken already. A std::invalid_argument from the work is
// not caught here, as it is no std::runtime_error, and so ends the whole run.
bool CommandLine::ForEachFile(const std::function<void(const std::string&)>& work) {
    if (_arguments.empty())
        throw std::invalid_argument("no level file is named");
    bool isSound = true;
    for (const std::string& file : _arguments) {
        try {
            work(file);
        } catch (const std::runtime_error& error) {
            // A message of two lines for a.level gives two lines that both start with "a.level: ".
            for (const std::string_view line : Lines(error.what()))
                _errors << file << ": " << line << '\n';
            isSound = false;
        }
    }
    return isSound;
}

bool CommandLine::Rewrite(LevelSource (*change)(LevelSource)) {
    return ForEachFile([&](const std::string& file) {
        // If this throws, the file has not been touched. The new tapes are then put into the
        // file's own text, read afresh, and the check reads the result from disk; tapes that fail
        // it are already in the file.
        const LevelSource changed = change(LoadLevel(file));
        engine::WriteFile(file, WithTapes(engine::ReadFile(file), changed));
        Check(file);
    });
}

void CommandLine::Check(const std::string& file) {
    // Finished before anything is printed, so a file that fails leaves no half line in the output.
    const std::string summary = Summary(LoadChecked(file));
    _output << file << ": " << summary << '\n';
}

bool CommandLine::TuneLevels() {
    // Lies outside 0 to 100, so no given number can be mistaken for it.
    constexpr int Unset = -1;
    const int lowest = TakeNumber("--lowest", 0, 100, Unset);
    const int highest = TakeNumber("--highest", 0, 100, Unset);
    // With neither option given both are -1 and pass. One alone is refused, and so are 30 and 20.
    if ((lowest == Unset) != (highest == Unset) || lowest > highest)
        throw std::invalid_argument("--lowest and --highest come together, the first no higher than the second");
    return ForEachFile([&](const std::string& file) {
        const LevelSource source = LoadLevel(file);
        // If no rate in the range can be had this throws, and the write below is not reached.
        const LevelSource tuned = Tune(source, lowest == Unset ? UsualWinRate(source) : RateRange{lowest, highest});
        // Both changes go into one text and one write. The rate printed next is measured on the
        // file as read back, not on the source in memory.
        engine::WriteFile(file, WithTapes(WithStuckPoints(engine::ReadFile(file), tuned), tuned));
        _output << file << ": won in " << WinRate(LoadChecked(file), PlayedAs::Itself) << " % of casual plays\n";
    });
}

bool CommandLine::Rate() {
    constexpr std::array DifficultyNames{"normal", "hard", "super hard"};
    // Printed ahead of the files, so the table has its head even if some of them fail; those get
    // no row.
    _output << "| Level | Name | Topic | Difficulty | Gift | Parts | Tapes | Colours | Won | Won as a loop level |\n"
               "|--:|---|---|---|---|--:|--:|--:|--:|--:|\n";
    return ForEachFile([&](const std::string& file) {
        const Level level = LoadChecked(file);
        const LevelSource& source = level.source;
        const int rate = WinRate(level, PlayedAs::Itself);
        const RateRange usual = UsualWinRate(source);
        // A rate outside the usual range is marked: 15 where 20 to 30 is usual gives "15 % (not
        // 20-30)". The last column plays the level a second way, and shows "-" for levels that do
        // not loop.
        _output << fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} | {} %{} | {} |\n", source.number, source.name,
                               source.topic, DifficultyNames.at(source.difficulty), source.hasGift ? "yes" : "",
                               level.model.parts.size(), level.tapes.size(), CountColours(level), rate,
                               usual.Contains(rate) ? "" : fmt::format(" (not {}-{})", usual.lowest, usual.highest),
                               source.loops ? fmt::format("{} %", WinRate(level, PlayedAs::LoopLevel)) : "-");
    });
}

bool CommandLine::Draw() {
    const bool isGallery = TakeFlag("--gallery");
    // The options are taken here, ahead of the target, so that the picture's name is the first
    // word left even in "draw --size 64 a.png x.level". A value such as 25 for --peeled becomes
    // the share 0.25.
    View view{.size = TakeNumber("--size", 32, 2048, 384),
              .hasTapes = !TakeFlag("--bare"),
              .showsBlocking = true,
              .peeled = static_cast<float>(TakeNumber("--peeled", 0, 100, 0)) / 100,
              .isFitted = isGallery};
    const std::string target = TakeFirst();
    if (!target.ends_with(".png"))
        throw std::invalid_argument("the picture's name must end in .png");
    std::vector<engine::Bitmap> pictures;
    const bool isSound = ForEachFile([&](const std::string& file) {
        LevelSource source = LoadLevel(file);
        // Taken out before the level is built, so the build does not see them. If --peeled is
        // given as well they stay in the source, and hasTapes alone tells the painter.
        if (!view.hasTapes && view.peeled == 0) {
            source.joins.clear();
            source.tapes.clear();
        }
        // Built without CheckLevel, so a level that the check would refuse can still be drawn.
        const Level level = BuildLevel(source);
        const TapePrints prints = TapePrints::Near(file);
        const Basis start = level.StartRotation();
        // Four views a quarter turn apart, turned about the model's own upright axis before the
        // start rotation; then the model unturned; then a view tilted by 50 degrees after the
        // level's own turn. The start comes first because a gallery uses just that one.
        const std::array sides{start,
                               start * Turned({0, 90, 0}),
                               start * Turned({0, 180, 0}),
                               start * Turned({0, 270, 0}),
                               Basis(1),
                               Turned({50, 0, 0}) * Turned({0, source.view.y, 0})};
        for (const Basis& side : std::span(sides).first(isGallery ? 1 : sides.size())) {
            view.rotation = side;
            pictures.push_back(Paint(level, prints, view));
        }
    });
    // One level fills two rows of three; several levels get a row of six each. The count of
    // arguments is the count of files by now.
    const int columns = isGallery ? 5 : _arguments.size() == 1 ? 3 : 6;
    // Levels that could be drawn are written even if others failed; the result still tells of the
    // failure.
    if (!pictures.empty())
        engine::WriteFile(target, engine::EncodePng(ContactSheet(pictures, columns)));
    return isSound;
}

bool CommandLine::Bake() {
    const std::string folder = TakeFirst();
    return ForEachFile([&](const std::string& file) {
        // Throws before the first write, so a level with problems leaves nothing new in the
        // folder.
        const Level level = LoadChecked(file);
        Write(folder, BakePictures(level, TapePrints::Near(file)));
        // The build takes the template, which comes last, as proof that the whole level is there.
        Write(folder, BakeModel(level));
    });
}

bool CommandLine::Sheets() {
    const std::string folder = TakeFirst();
    // The sheets list all levels together, so every file must load before anything is written.
    std::vector<LevelSource> sources;
    if (!ForEachFile([&](const std::string& file) { sources.push_back(LoadLevel(file)); }))
        return false;
    // Runs outside ForEachFile, since two files with the same number show up only when the levels
    // are seen together. Such an error reaches RunCommand and is printed without a file's name in
    // front.
    Write(folder, BakeSheets(std::move(sources)));
    return true;
}

} // namespace

// Errors that belong to no single file end here. The two kinds are unrelated in the standard
// library, one a logic error and the other a runtime error, so the order of the handlers does not
// matter.
int RunCommand(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors) {
    try {
        return CommandLine(std::move(arguments), output, errors).Run();
    } catch (const std::invalid_argument& error) {
        errors << "leveltool: " << error.what() << '\n' << Usage;
        return 2;
    } catch (const std::runtime_error& error) {
        errors << "leveltool: " << error.what() << '\n';
        return 1;
    }
}

} // namespace peelbox::leveltool
