// The figures that the game is held to, measured on the real game beside a bare window, as a table for the README.

#include "app/launch/Arguments.h"
#include "scorecard/Trials.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The keys are both what the command line accepts and what RunApart passes to its child.
const std::map<std::string, Figures (*)()> Trials{{"--bare", StartBareWindow},
                                                  {"--start", StartGame},
                                                  {"--play", PlayHeaviestLevel},
                                                  {"--load", LoadManyLevels},
                                                  {"--save", SaveAtLevels}};

/// Runs one trial in a new process, and adds `start`: how long that took to its first frame.
Figures RunApart(const std::string& trial) {
    // Taken before the child exists, so that creating the process and its shell counts as part of
    // the start.
    const double spawnedAt = NowMilliseconds();
    // The shell's parent is this program, so the path leads to the same executable. With `exec`
    // the trial replaces the shell, and pclose gets the trial's own exit status.
    FILE* child = popen(("exec /proc/$PPID/exe " + trial).c_str(), "r");
    Figures figures;
    char name[32];
    // Reads pairs until the output ends or a line does not fit. The width of 31 leaves room for
    // the terminating zero in `name`.
    for (double value = 0; child && std::fscanf(child, "%31s %lf", name, &value) == 2;)
        figures[name] = value;
    // pclose waits for the child, and a failed exit discards even the figures that were already
    // printed.
    if (!child || pclose(child) != 0)
        throw std::runtime_error("the trial " + trial + " failed");
    // Both times come from the same clock: spawned at 5000 and drawn at 5400 gives 400. A trial
    // that reports no `firstFrameAt` gets a zero for it here, so `start` means something only for
    // the bare window and the game.
    figures["start"] = figures["firstFrameAt"] - spawnedAt;
    return figures;
}

/// The median of several starts of each, in turns.
std::pair<Figures, Figures> CompareStarts() {
    // An odd number, so that the median is a real run: index 4 of 0 to 8.
    constexpr int Starts = 9;
    std::vector<Figures> bare;
    std::vector<Figures> game;
    for (int start = 0; start < Starts; ++start) {
        bare.push_back(RunApart("--bare"));
        game.push_back(RunApart("--start"));
    }
    // Whole runs are sorted by their start, so the other figures returned, such as the bare
    // window's peak memory, belong to the run with the median start.
    for (std::vector<Figures>* starts : {&bare, &game})
        std::ranges::sort(*starts, {}, [](const Figures& figures) { return figures.at("start"); });
    return {bare[Starts / 2], game[Starts / 2]};
}

void PrintRow(std::string_view figure, const std::string& measured, std::string_view target, bool holds) {
    fmt::print("| {} | {} | {} | {} |\n", figure, measured, target, holds ? "yes" : "**no**");
}

void PrintScorecard() {
    using fmt::format;
    auto [bare, start] = CompareStarts();
    Figures play = RunApart("--play");
    Figures loads = RunApart("--load");
    Figures saves = RunApart("--save");
    // Targets are mostly ratios to something measured on the same machine, so they carry over to
    // others: 6 ms against bare frames of 0.8 ms is 7.5, within the 9 allowed.
    const double frames = play["frame"] / play["bareFrame"];
    const double spread = play["slowFrame"] / play["frame"];
    const double starts = start["start"] / bare["start"];
    const double extraMemory = loads["peakMemory"] - bare["peakMemory"];
    const double longSaves = saves["saveAt5000"] / saves["saveAt1000"];

    fmt::print("| Figure | Measured | Target | Holds |\n|---|---|---|---|\n");
    PrintRow("Frame on the heaviest level, turning, three tapes peeling",
             format("{:.1f} ms: {:.1f} bare frames of {:.2f} ms", play["frame"], frames, play["bareFrame"]),
             "9 bare frames", frames <= 9);
    PrintRow("Its 99th percentile", format("{:.1f} ms: {:.2f} medians", play["slowFrame"], spread), "2 medians",
             spread <= 2);
    PrintRow("The same frame without drawing", format("{:.2f} ms", play["undrawnFrame"]), "0.25 ms",
             play["undrawnFrame"] <= 0.25);
    PrintRow("Draw calls in that level; on Home", format("{}; {}", play["levelDrawCalls"], play["homeDrawCalls"]),
             "300; 40", play["levelDrawCalls"] <= 300 && play["homeDrawCalls"] <= 40);
    // Neither count can be negative, so a sum of zero means that both are zero. A single
    // allocation in 120 frames already fails the row.
    PrintRow("Allocations in an idle frame there; on Home",
             format("{:.2g}; {:.2g}", play["levelAllocations"], play["homeAllocations"]), "0; 0",
             play["levelAllocations"] + play["homeAllocations"] == 0);
    PrintRow("Process start to the first frame", format("{:.0f} ms: {:.2f} bare windows", start["start"], starts),
             "2 bare windows", starts <= 2);
    PrintRow("Loading the heaviest level",
             format("{:.0f} ms ({:.0f} with its first three frames drawn)", play["load"], play["drawnLoad"]), "50 ms",
             play["load"] <= 50);
    PrintRow("Peak memory", format("{:.0f} MB: the bare window + {:.0f} MB", loads["peakMemory"], extraMemory),
             "+ 100 MB", extraMemory <= 100);
    // A negative growth would be shown as zero, while the check uses the value as measured.
    PrintRow("Its growth over 200 more level loads", format("{:.1f} MB", std::max(loads["growth"], 0.0)),
             "none (under 1 MB)", loads["growth"] < 1);
    PrintRow("A save at level 5000, which follows every coin",
             format("{:.1f} ms: {:.1f} saves at level 1000 of {:.2f} ms", saves["saveAt5000"], longSaves,
                    saves["saveAt1000"]),
             "6 saves at level 1000", longSaves <= 6);
}

void Run(peelbox::Arguments arguments) {
    // Without an argument the program is the parent, which starts itself again once for each trial
    // run; with one it is such a child.
    if (!arguments.Next()) {
        PrintScorecard();
        return;
    }
    const auto trial = std::ranges::find_if(Trials, [&](const auto& entry) { return arguments.Is(entry.first); });
    // This must not return, because the loop below uses the entry that was found.
    if (trial == Trials.end())
        arguments.FailAsUnknown();
    // One name and one number a line is what RunApart scans, so a name must have no spaces and at
    // most 31 characters.
    for (const auto& [name, value] : trial->second())
        fmt::print("{} {}\n", name, value);
}

} // namespace

int main(int argc, char** argv) {
    return peelbox::RunProgram("scorecard", {argc, argv}, Run);
}
