/*
 * Reads the command line of the soak tool and runs what it names: a part as many seeded jobs, or a
 * single script or input that a failure left. Soak looks up the first word. For a part,
 * ReadOptions lays the flags over the defaults in the Parts table, and RunPart hands the jobs to
 * RunJobs, prints the tally and throws if a job failed. Errors leave Soak as exceptions, into
 * RunProgram.
 */
#include "app/launch/Arguments.h"
#include "app/launch/Launch.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "soak/inputs/BadInputs.h"
#include "soak/play/RandomPlay.h"
#include "soak/play/Session.h"
#include "soak/store/DiskFaults.h"
#include "soak/store/Kills.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

using namespace engine;
using namespace peelbox;
using namespace peelbox::soak;

// The jobs and lengths shown here repeat those in Parts and must be changed along with them.
constexpr std::string_view Usage = R"(usage: soak PART [FLAG...]
Tries to break the game: see docs/soak.md. A part is so many jobs, each with a seed and a length.
                   a job's length     jobs x length
  play             frames              100 x 20000   random play
  twice            frames               12 x 6000    random play, then its script: the same states and pictures
  kills            kills                50 x 20      SIGKILL during wins and purchases
  disk             damaged files        10 x 50      also a full disk, a read-only folder and the known damages
  inputs           inputs to a loader    7 x 100     mutated saves, settings and content, without libFuzzer
  replay FILE                                        a script that a failure left, under the same checks
  feed LOADER FILE                                   an input that a failure left
  --seed N         of the first job (1)
  --jobs N         how many jobs
  --length N       of each
  --parallel N     jobs at a time (1)
  --out DIR        where a failure leaves its script or input (soak-failures)
  --reach-all      with play, fail unless it came across every screen, booster and outcome
)";

struct Options {
    JobOptions jobs;
    // ReadOptions replaces the 0 by the part's own length.
    int length = 0;
    std::string outFolder = "soak-failures";
    bool mustReachAll = false;
};

struct Part {
    std::string_view name;
    int jobs;
    int length;
    /// The extension of the file that a failure leaves; empty for none.
    std::string_view leaves;
    void (*run)(std::uint64_t seed, int length, const std::string& evidencePath, Tally& tally);
};

// Fits a function that takes no evidence path to the signature of Part::run. With the function as
// a template argument, each instance is a plain function that a constexpr table can point to.
template <void (*Run)(std::uint64_t, int, Tally&)>
void LeavingNothing(std::uint64_t seed, int length, const std::string& /*evidencePath*/, Tally& tally) {
    Run(seed, length, tally);
}

constexpr Part Parts[] = {
    {"play", 100, 20'000, "playtest", PlayAtRandom},
    {"twice", 12, 6000, "playtest", PlayTwice},
    {"kills", 50, 20, "", LeavingNothing<KillWhileSaving>},
    {"disk", 10, 50, "", LeavingNothing<ProvokeDiskFaults>},
    {"inputs", 7, 100, "input", FeedBadInputs},
};

int CountValue(Arguments& arguments) {
    // Text that is no number becomes 0, so one test turns down "abc", "0" and "-3" alike. Seeds
    // pass through here too, and so are limited to the range of an int.
    const int count = ParseInt(arguments.Value()).value_or(0);
    if (count < 1)
        arguments.FailNeeding("a whole number from 1 up");
    return count;
}

Options ReadOptions(const Part& part, Arguments arguments) {
    // Flags are read in turn over the part's defaults, so the last of a repeated flag wins.
    // `arguments` is a copy that goes on behind the part's name.
    Options options{.jobs = {.count = part.jobs}, .length = part.length};
    while (arguments.Next()) {
        if (arguments.Is("--seed"))
            options.jobs.firstSeed = CountValue(arguments);
        else if (arguments.Is("--jobs"))
            options.jobs.count = CountValue(arguments);
        else if (arguments.Is("--length"))
            options.length = CountValue(arguments);
        else if (arguments.Is("--parallel"))
            options.jobs.sideBySide = CountValue(arguments);
        else if (arguments.Is("--out"))
            options.outFolder = arguments.Value();
        else if (arguments.Is("--reach-all"))
            options.mustReachAll = true;
        else
            arguments.FailAsUnknown();
    }
    return options;
}

void RunPart(const Part& part, const Options& options) {
    // Seed 3 of "inputs" gives soak-failures/inputs-3.input. A part that leaves nothing still gets
    // a path, which LeavingNothing drops.
    const auto evidencePath = [&](std::uint64_t seed) {
        return fmt::format("{}/{}-{}.{}", options.outFolder, part.name, seed, part.leaves);
    };
    const JobResults results = RunJobs(
        part.name, options.jobs,
        [&](std::uint64_t seed, Tally& tally) { part.run(seed, options.length, evidencePath(seed), tally); },
        [&](std::uint64_t seed) { return part.leaves.empty() ? "" : "; see " + evidencePath(seed); });

    // Printed before the checks below can throw, so the counts show for failed runs too.
    fmt::print("{}: {} jobs from seed {}\n", part.name, options.jobs.count, options.jobs.firstSeed);
    for (const auto& [name, count] : results.tally)
        fmt::print("{:10} {}\n", count, name);
    if (results.failures > 0)
        throw std::runtime_error(fmt::format("{} of {} jobs failed", results.failures, options.jobs.count));
    if (const auto unreached = FindUnreached(results.tally); options.mustReachAll && !unreached.empty())
        throw std::runtime_error(fmt::format("the play never came across: {}", fmt::join(unreached, ", ")));
}

void Soak(Arguments arguments) {
    if (!arguments.Next())
        throw UsageError("a part is missing");
    if (arguments.Is("--help")) {
        fmt::print("{}", Usage);
    } else if (arguments.Is("replay")) {
        Tally tally;
        Replay(arguments.Value(), /*playsOn=*/true, tally);
    } else if (arguments.Is("feed")) {
        // The loader is read in a statement of its own because the order of the Value() calls
        // matters: first LOADER, then FILE.
        const Loader& loader = FindLoader(arguments.Value());
        loader.feed(ReadFile(arguments.Value()), FindContentFolders());
    } else {
        const auto* part = std::ranges::find_if(Parts, [&](const Part& one) { return arguments.Is(one.name); });
        if (part == std::end(Parts))
            arguments.FailAsUnknown();
        RunPart(*part, ReadOptions(*part, arguments));
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("soak", {argc, argv}, Soak);
}
