#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace peelbox::soak {

/// The game broke a promise.
class Failure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// How often each thing happened, by name.
using Tally = std::map<std::string, std::int64_t, std::less<>>;

/// A piece of work that its seed alone decides. It throws when it finds a fault.
using Job = std::function<void(std::uint64_t seed, Tally& tally)>;

struct JobOptions {
    std::uint64_t firstSeed = 1;
    int count = 1;
    int sideBySide = 1;
};

struct JobResults {
    /// Of the jobs that neither crashed nor hung.
    Tally tally;
    int failures = 0;
};

/// Runs each job in a process of its own, so that a crash, a hang or a leak fails just that one. A failure is printed
/// with its seed and with what `advice` says for that seed.
JobResults RunJobs(std::string_view name, const JobOptions& options, const Job& job,
                   const std::function<std::string(std::uint64_t seed)>& advice = {});

/// Tells the watchdog that this job still gets on. One that computes for a minute without saying so is ended.
void ReportProgress();

/// The two ends of a pipe to a child process, which close with it.
class Pipe {
public:
    Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe();

    /// A few hundred bytes arrive whole or not at all, even when the writer is killed.
    void Write(std::string_view bytes) const;
    /// For the reader, before it starts another process, which would inherit that end and hold the pipe open.
    void CloseWriteEnd();
    /// All that the child writes until it ends.
    std::string ReadAll();

private:
    int _readEnd = -1;
    int _writeEnd = -1;
};

/// Runs `body` in a child process, whose id it returns. The child prints what `body` throws, and then exits with 1.
int Spawn(const std::function<void()>& body);

} // namespace peelbox::soak
