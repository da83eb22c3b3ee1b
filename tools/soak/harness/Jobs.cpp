/*
 * Runs jobs in forked children, a limited number at a time, and gathers their counts and failures
 * in the parent. A child sends its tally as text through a pipe of its own; the parent waits for
 * any child to end, reads that child's pipe and judges it by its exit status. A timer in the child
 * ends one that computes too long without reporting progress.
 */
#include "soak/harness/Jobs.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <system_error>

namespace peelbox::soak {

using namespace engine;

namespace {

/// Of processor time, so that a busy machine does not look like a hang.
constexpr int WatchdogSeconds = 60;

// The pipe is held by pointer because it can be neither copied nor moved.
struct RunningJob {
    std::uint64_t seed = 0;
    std::unique_ptr<Pipe> results;
};

// Reads errno, so the call being checked must be the last one that could set it.
void Require(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), what);
}

// AddTally splits on tabs and newlines, so a name must contain neither.
void SendTally(const Tally& tally, const Pipe& pipe) {
    for (const auto& [name, count] : tally)
        pipe.Write(fmt::format("{}\t{}\n", name, count));
}

// "a\t3\n" adds 3 to "a"; the empty piece after the last newline has one cell and is skipped.
void AddTally(std::string_view text, Tally& tally) {
    for (const std::string_view line : Split(text, '\n')) {
        if (const std::vector<std::string_view> cells = Split(line, '\t'); cells.size() == 2)
            tally[std::string(cells[0])] += ParseInt64(cells[1]).value_or(0);
    }
}

// SIGPROF is what the watchdog's timer sends, so it means a hang and not a crash.
std::string DescribeEnd(int status) {
    if (!WIFSIGNALED(status))
        return "failed";
    return WTERMSIG(status) == SIGPROF ? "hung" : fmt::format("crashed ({})", strsignal(WTERMSIG(status)));
}

} // namespace

Pipe::Pipe() {
    int ends[2];
    Require(pipe(ends) == 0, "cannot make a pipe");
    _readEnd = ends[0];
    _writeEnd = ends[1];
}

Pipe::~Pipe() {
    close(_readEnd);
    if (_writeEnd >= 0)
        close(_writeEnd);
}

void Pipe::Write(std::string_view bytes) const {
    Require(write(_writeEnd, bytes.data(), bytes.size()) == std::ssize(bytes), "cannot write to a pipe");
}

// The -1 keeps a second call, or the destructor, from closing a number that may by then belong to
// another file.
void Pipe::CloseWriteEnd() {
    if (_writeEnd >= 0)
        close(std::exchange(_writeEnd, -1));
}

std::string Pipe::ReadAll() {
    // While this process holds a write end, read would wait for more and not report the end.
    CloseWriteEnd();
    std::string bytes;
    char buffer[4096];
    for (ssize_t count = 0; (count = read(_readEnd, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, count);
    return bytes;
}

int Spawn(const std::function<void()>& body) {
    // Text still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    Require(child >= 0, "cannot start a process");
    if (child > 0)
        return child;

    int exitCode = 0;
    try {
        // Timers are not inherited through fork, so the child must start its own.
        ReportProgress();
        body();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        exitCode = 1;
    }
    // This way out gives the leak checker its turn.
    std::exit(exitCode);
}

void ReportProgress() {
    // Replaces whatever time was left with the full 60 seconds. No interval is set, so it fires
    // once.
    const itimerval watchdog{.it_value = {.tv_sec = WatchdogSeconds}};
    setitimer(ITIMER_PROF, &watchdog, nullptr);
}

JobResults RunJobs(std::string_view name, const JobOptions& options, const Job& job,
                   const std::function<std::string(std::uint64_t)>& advice) {
    JobResults results;
    std::map<pid_t, RunningJob> running;
    const auto start = [&](std::uint64_t seed) {
        auto pipe = std::make_unique<Pipe>();
        const pid_t child = Spawn([&] {
            Tally tally;
            const ScopeExit evenAfterAFailure([&] { SendTally(tally, *pipe); });
            job(seed, tally);
        });
        pipe->CloseWriteEnd();
        running[child] = {seed, std::move(pipe)};
    };
    const auto finishOne = [&] {
        int status = 0;
        // Takes whichever child ends first. The process must have no other children, as `running`
        // would not know them.
        const pid_t child = wait(&status);
        Require(child > 0, "cannot wait for a job");
        const RunningJob ended = std::move(running.extract(child).mapped());
        // Read only after the child has ended, so a tally must fit into the pipe's own buffer.
        AddTally(ended.results->ReadAll(), results.tally);
        if (status == 0)
            return;
        ++results.failures;
        fmt::print(stderr, "^ {} {} with seed {}{}\n", name, DescribeEnd(status), ended.seed,
                   advice ? advice(ended.seed) : "");
    };

    for (int index = 0; index < options.count; ++index) {
        // With a count of 5 and 2 side by side, seeds 1 and 2 start at once and the third waits
        // for either to end. `sideBySide` must be at least 1, or this would wait with no child
        // running.
        if (std::ssize(running) >= options.sideBySide)
            finishOne();
        start(options.firstSeed + index);
    }
    while (!running.empty())
        finishOne();
    return results;
}

} // namespace peelbox::soak
