/*
 * Kills the game with SIGKILL around its saves, then checks what the next start finds.
 * `KillWhileSaving` first has `Live` run an errand to its end in a child process, to count the
 * commits and record the holdings on the way. Further lives repeat it with the same seed, and are
 * to die after a chosen number of commits. Their notes reach the parent through a pipe, and
 * `CheckNextStart` compares the folder left behind with those notes, and the loaded holdings with
 * the rehearsal's.
 */
#include "soak/store/Kills.h"

#include "engine/core/Random.h"
#include "engine/device/desktop/SqliteStore.h"
#include "playtest/driver/TemporaryFolder.h"
#include "soak/harness/Watching.h"
#include "soak/store/Errands.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

namespace peelbox::soak {

using namespace engine;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;

namespace {

struct Occasion {
    std::string_view name;
    Errand errand;
    int level;
};

constexpr Occasion Occasions[] = {
    {"a win", WinLevel, 2}, {"a booster's purchase", BuyBooster, 8}, {"a purchase in the shop", BuyInShop, 8}};

/// What the doomed process tells its parent, as it happens.
struct Note {
    enum class Kind { Saving, Saved, FrameEnded };

    Kind kind;
    /// Of the store's entries.
    std::size_t digest;
    Holdings holdings;
};

// Child and parent each compute this and the results are compared, so it must depend only on the
// entries and their order.
std::size_t Digest(const CachedStore::Values& entries) {
    std::size_t digest = 0;
    for (const auto& [key, value] : entries)
        digest = (digest * 31 + std::hash<std::string>()(key)) * 31 + std::hash<CachedStore::Value>()(value);
    return digest;
}

void KillSelfAfter(nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    // The added nanosecond keeps a delay of zero from disarming the timer, as an all-zero
    // `it_value` would. A delay of 1,500,000,000 becomes 1 second and 500,000,001 nanoseconds.
    const std::lldiv_t time = std::lldiv(delay.count() + 1, 1'000'000'000);
    const itimerspec when{.it_value = {time.quot, time.rem}};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        throw std::runtime_error("cannot set a timer");
}

/// The real store, which reports each commit and each change to the holdings, and can have the process killed.
class WitnessedStore : public SqliteStore, public PlaytestObserver {
public:
    WitnessedStore(const std::string& folder, const Pipe& notes)
        : SqliteStore(folder), _notes(notes), _saved(Digest(Entries())) {
        Tell(Note::Kind::Saved, _saved);
    }

    /// Lets `commits` pass. The kill then comes `lateness` times a commit's duration into the next.
    void Doom(int commits, float lateness) {
        _commitsToPass = commits;
        _lateness = lateness;
    }

    int Commits() const { return _commits; }

    bool Flush() override {
        const std::size_t digest = Digest(Entries());
        // A flush that changes nothing sends no note, and counts neither as a commit nor towards
        // the kill.
        if (digest == _saved)
            return SqliteStore::Flush();
        Tell(Note::Kind::Saving, digest);
        // From its initial -1 the counter only falls, so without `Doom` it never meets 0. After
        // `Doom(2, ...)` two changed flushes pass and the third sets the timer, its Saving note
        // already sent.
        if (_commitsToPass-- == 0)
            KillSelfAfter(std::chrono::duration_cast<nanoseconds>(_quickestCommit * _lateness));
        const steady_clock::time_point start = steady_clock::now();
        if (!SqliteStore::Flush())
            return false;
        _quickestCommit = std::min<nanoseconds>(_quickestCommit, steady_clock::now() - start);
        ++_commits;
        Tell(Note::Kind::Saved, _saved = digest);
        return true;
    }

private:
    void BeforeCommand(std::string_view /*command*/) override {}
    void BeforeFrame() override {}
    void AfterFrame() override {
        // The exchange stores the new holdings and yields the old ones to compare with. While
        // there are no current holdings, the old ones stand.
        if (const Holdings now = CurrentHoldings().value_or(_holdings); now != std::exchange(_holdings, now))
            Tell(Note::Kind::FrameEnded, 0);
    }

    // Sends the note as it lies in memory, and `Live` copies it back with memcpy, so Note and
    // Holdings must stay trivially copyable.
    void Tell(Note::Kind kind, std::size_t digest) const {
        const Note note{kind, digest, _holdings};
        _notes.Write({reinterpret_cast<const char*>(&note), sizeof note});
    }

    const Pipe& _notes;
    std::size_t _saved;
    Holdings _holdings;
    int _commits = 0;
    int _commitsToPass = -1;
    float _lateness = 0;
    // The starting value caps the delay: at a lateness of 1.5 the kill is due after 30 ms at most.
    nanoseconds _quickestCommit = std::chrono::milliseconds(20);
};

/// One run of the game, as its notes and its end describe it.
struct Life {
    int status = 0;
    /// The store's entries after the last commit that returned, and in one that did not.
    std::size_t saved = 0;
    std::optional<std::size_t> saving;
    /// At the ends of frames, whenever they changed.
    std::vector<Holdings> holdings;
    int commitsAfterArrival = 0;
};

/// Without `commitsBeforeKill` the errand is run to its end.
Life Live(const std::string& folder, const Occasion& occasion, std::uint64_t seed, std::optional<int> commitsBeforeKill,
          float lateness) {
    Pipe notes;
    Pipe commits;
    const int child = Spawn([&] {
        ErrorLines errors;
        WitnessedStore store(folder, notes);
        PrepareForErrands(store, occasion.level);
        Playtest game(ShippedGame(seed), &store);
        game.SetObserver(&store);
        int commitsOnArrival = 0;
        occasion.errand(game, [&] {
            // Counting begins here, so commits made by the preparation and the start are not among
            // those the kill waits for.
            commitsOnArrival = store.Commits();
            store.Doom(commitsBeforeKill.value_or(-1), lateness);
        });
        errors.RequireNone();
        commits.Write(std::to_string(store.Commits() - commitsOnArrival));
        // The timer may still be running when the errand is done. If no kill comes in this time,
        // the child exits and `KillWhileSaving` rejects the life.
        if (commitsBeforeKill)
            std::this_thread::sleep_for(std::chrono::seconds(10));
    });

    Life life;
    // Read before waiting for the child, which could never exit while blocked on a full pipe.
    const std::string bytes = notes.ReadAll();
    life.commitsAfterArrival = std::atoi(commits.ReadAll().c_str());
    waitpid(child, &life.status, 0);
    for (std::size_t at = 0; at < bytes.size(); at += sizeof(Note)) {
        Note note;
        std::memcpy(&note, &bytes[at], sizeof note);
        if (note.kind == Note::Kind::FrameEnded)
            life.holdings.push_back(note.holdings);
        else if (note.kind == Note::Kind::Saving)
            life.saving = note.digest;
        else
            life.saved = std::exchange(life.saving, std::nullopt).value_or(note.digest);
    }
    return life;
}

/// `rehearsal` is the same life without the kill.
void CheckNextStart(const std::string& folder, const Life& killed, const Life& rehearsal, Tally& tally) {
    ErrorLines errors;
    SqliteStore store(folder);
    const std::size_t found = Digest(store.Entries());
    // An empty `saving` equals no digest, so after a kill between commits only `saved` is
    // accepted.
    if (found != killed.saved && found != killed.saving)
        throw Failure("the store holds neither the last commit nor the one that was cut short");
    ++tally[!killed.saving          ? "kills between commits"
            : found == killed.saved ? "kills in a commit that was undone"
                                    : "kills in a commit that held"];
    Playtest game(ShippedGame(1), &store);
    WaitForStart(game);
    const Holdings loaded = CurrentHoldings().value_or(Holdings());
    // The same seed should lead both lives through the same holdings, so the index of the last
    // ones told finds their place in the rehearsal. The next are accepted too, as a commit may
    // hold a change whose frame had not ended. With three told, entries 2 and 3 count, or 2 alone
    // if it is the last.
    const std::size_t step = killed.holdings.size() - 1;
    const Holdings& before = rehearsal.holdings.at(step);
    const Holdings& after = rehearsal.holdings.at(std::min(step + 1, rehearsal.holdings.size() - 1));
    if (loaded != before && loaded != after) {
        throw Failure(fmt::format("killed on the way from {}\n  to {},\n  the game came back with {}", Describe(before),
                                  Describe(after), Describe(loaded)));
    }
    game.Quit();
    errors.RequireNone();
}

} // namespace

void KillWhileSaving(std::uint64_t seed, int kills, Tally& tally) {
    const Occasion& occasion = Occasions[seed % std::size(Occasions)];
    const Life rehearsal = Live(TemporaryFolder().Path(), occasion, seed, std::nullopt, 0);
    if (rehearsal.status != 0)
        throw Failure(fmt::format("{} fails even without a kill", occasion.name));

    Random dice(seed);
    // With 8 commits and 4 kills, kill 1 lets at least 8 / 4 = 2 commits pass, and kill 3 at least
    // 24 / 4 = 6. Each life gets a new folder, so that it starts as the rehearsal did.
    for (int kill = 0; kill < kills; ++kill) {
        ReportProgress();
        const TemporaryFolder folder;
        // Spread out, so that even a few kills fall early and late.
        const int commits =
            (kill * rehearsal.commitsAfterArrival + dice.Range(0, rehearsal.commitsAfterArrival)) / kills;
        const Life killed = Live(folder.Path(), occasion, seed, commits, dice.Range(0.0f, 2.0f));
        if (!WIFSIGNALED(killed.status) || WTERMSIG(killed.status) != SIGKILL)
            throw Failure(fmt::format("{} ended by itself, with status {}", occasion.name, killed.status));
        CheckNextStart(folder.Path(), killed, rehearsal, tally);
        ++tally[fmt::format("kills during {}", occasion.name)];
    }
}

} // namespace peelbox::soak
