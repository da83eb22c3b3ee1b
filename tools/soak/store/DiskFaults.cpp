#include "soak/store/DiskFaults.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/device/desktop/SqliteStore.h"
#include "playtest/driver/TemporaryFolder.h"
#include "soak/harness/Watching.h"
#include "soak/store/Errands.h"

#include <fmt/format.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace peelbox::soak {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int Level = 8;

/// Whether the last game quit, or was killed and left its journal behind.
enum class LastEnd { Quit, Killed };

/// Something that keeps a folder from being written, and can be taken away again.
struct Obstacle {
    std::string_view name;
    std::function<void(bool isInPlace)> set;
};

std::string StoreFile(const std::string& folder) {
    return fs::path(folder) / SqliteStore::FileName;
}

void EmptyFolder(const std::string& folder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        fs::remove(entry);
}

/// The store's entries at its last two commits.
struct Commits {
    CachedStore::Values last;
    CachedStore::Values before;
};

/// The real store, which remembers its last two commits.
class RememberingStore : public SqliteStore {
public:
    explicit RememberingStore(const std::string& folder) : SqliteStore(folder) { _commits.last = Entries(); }

    const Commits& Committed() const { return _commits; }

    bool Flush() override {
        if (!SqliteStore::Flush())
            return false;
        // A commit that leaves the entries as they were cannot be told apart from the one before.
        if (Entries() != _commits.last)
            _commits.before = std::exchange(_commits.last, Entries());
        return true;
    }

private:
    Commits _commits;
};

/// A saved game, as the files that it lies in and the commits that made them.
class SavedGame {
public:
    explicit SavedGame(LastEnd end) {
        const TemporaryFolder played;
        Commits quitWith;
        {
            RememberingStore store(played.Path());
            Play(store, end, played.Path());
            quitWith = store.Committed();
        }
        if (end == LastEnd::Quit)
            Keep(played.Path(), quitWith);
    }

    const Holdings& Held() const { return _holdings; }
    const Commits& Committed() const { return _commits; }
    void PutIn(const std::string& folder) const {
        EmptyFolder(folder);
        fs::copy(_files.Path(), folder);
    }

private:
    /// A kill leaves the files as they are while the game runs.
    void Play(RememberingStore& store, LastEnd end, const std::string& folder) {
        PrepareForErrands(store, Level);
        Playtest game(ShippedGame(1), &store);
        BuyBooster(game, [] {});
        _holdings = CurrentHoldings().value_or(Holdings());
        if (end == LastEnd::Killed)
            Keep(folder, store.Committed());
    }

    void Keep(const std::string& folder, const Commits& commits) {
        fs::copy(folder, _files.Path());
        _commits = commits;
    }

    TemporaryFolder _files;
    Holdings _holdings;
    Commits _commits;
};

/// What a start found: the store's entries before the game changed them, and the holdings that the game loaded.
struct Start {
    CachedStore::Values entries;
    Holdings holdings;
};

Start StartAndQuit(const std::string& folder) {
    SqliteStore store(folder);
    Start start{.entries = store.Entries()};
    Playtest game(ShippedGame(1), &store);
    WaitForStart(game);
    start.holdings = CurrentHoldings().value_or(Holdings());
    game.Quit();
    return start;
}

void RequireHoldings(std::string_view when, const Holdings& found, const Holdings& expected) {
    if (found != expected)
        throw Failure(fmt::format("{}, the game has {} and not {}", when, Describe(found), Describe(expected)));
}

void RequireError(std::string_view when, ErrorLines& errors, const std::string& folder) {
    if (const std::string lines = errors.Take(); lines.find(folder) == std::string::npos)
        throw Failure(fmt::format("{}, no error line names the folder: {}", when, lines));
}

/// The game must start with the saved progress, say what is wrong, play on, and leave the save as it was.
void StartAgainst(const Obstacle& obstacle, const SavedGame& saved, const std::string& folder) {
    ErrorLines errors;
    saved.PutIn(folder);
    {
        obstacle.set(true);
        const ScopeExit removeObstacle([&] { obstacle.set(false); });
        SqliteStore store(folder);
        Playtest game(ShippedGame(1), &store);
        BuyInShop(game, [&] { RequireHoldings(obstacle.name, CurrentHoldings().value_or(Holdings()), saved.Held()); });
        game.Quit();
        RequireError(obstacle.name, errors, folder);
    }
    RequireHoldings(fmt::format("after {}", obstacle.name), StartAndQuit(folder).holdings, saved.Held());
    errors.RequireNone();
}

/// The obstacle comes just before a purchase, which is saved after all if the obstacle goes before the game is closed.
void RunInto(const Obstacle& obstacle, const SavedGame& saved, const std::string& folder, bool goesInTime) {
    ErrorLines errors;
    saved.PutIn(folder);
    Holdings expected = saved.Held();
    {
        const ScopeExit removeObstacle([&] { obstacle.set(false); });
        SqliteStore store(folder);
        Playtest game(ShippedGame(1), &store);
        BuyInShop(game, [&] { obstacle.set(true); });
        if (goesInTime) {
            obstacle.set(false);
            expected = CurrentHoldings().value_or(Holdings());
        }
        game.Quit();
        RequireError(obstacle.name, errors, folder);
    }
    RequireHoldings(fmt::format("after running into {}", obstacle.name), StartAndQuit(folder).holdings, expected);
    errors.RequireNone();
}

/// A file system of a few megabytes that only this process sees. False where the system does not allow that.
bool MountSmallDisk(const std::string& folder) {
    const std::string user = fmt::format("{0} {0} 1", getuid());
    const std::string group = fmt::format("{0} {0} 1", getgid());
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << user;
        std::ofstream("/proc/self/gid_map") << group;
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("soak", folder.c_str(), "tmpfs", 0, "size=4m,nr_inodes=32") == 0;
}

/// With `bytesEach` 0 it is the files that run out, not the space.
void FillDisk(const std::string& folder, std::size_t bytesEach, bool isFull) {
    const fs::path ballast = fs::path(folder).parent_path() / "ballast";
    fs::remove_all(ballast);
    if (!isFull)
        return;
    fs::create_directory(ballast);
    for (int file = 0; std::ofstream(ballast / std::to_string(file)) << std::string(bytesEach, 'x') << std::flush;)
        ++file;
}

void LimitFileSize(bool isLimited) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = isLimited ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// The superuser writes wherever it likes, unless it lays that right aside.
void ObeyPermissions(bool obeys) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, rights);
    rights[0].effective = rights[0].permitted & ~(obeys ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0);
    syscall(SYS_capset, &header, rights);
}

void MakeReadOnly(const std::string& folder, bool isReadOnly) {
    const fs::perm_options change = isReadOnly ? fs::perm_options::remove : fs::perm_options::add;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        fs::permissions(entry, fs::perms::owner_write, change);
    fs::permissions(folder, fs::perms::owner_write, change);
    ObeyPermissions(isReadOnly);
}

std::string Damage(std::string bytes, Random& dice) {
    const int size = static_cast<int>(bytes.size());
    // A page's first bytes describe the rest of it.
    constexpr int PageSize = 4096;
    const int at =
        dice.Value() < 0.5f ? dice.Range(0, size) : dice.Range(0, size / PageSize) * PageSize + dice.Range(0, 110);
    if (dice.Value() < 0.2f)
        return bytes.substr(0, std::max(at, 1));
    const bool isZeroed = dice.Value() < 0.3f;
    for (int i = at, end = std::min(size, at + (1 << dice.Range(0, 13))); i < end; ++i)
        bytes[i] = isZeroed ? '\0' : static_cast<char>(dice.Next());
    return bytes;
}

/// What follows the store's file name in its journal's.
constexpr std::string_view Journal = "-wal";

/// The store's file and its journal, as far as they exist, by what follows the store's file name in theirs.
using StoreFiles = std::map<std::string, std::string, std::less<>>;

StoreFiles ReadStoreFiles(const std::string& folder) {
    StoreFiles files;
    for (const std::string_view ending : {std::string_view(), Journal}) {
        if (const std::string path = fmt::format("{}{}", StoreFile(folder), ending); fs::exists(path))
            files.emplace(ending, ReadFile(path));
    }
    return files;
}

/// The files in a folder, by name.
using FolderFiles = std::map<std::string, std::string, std::less<>>;

FolderFiles ReadFolder(const std::string& folder) {
    FolderFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.emplace(entry.path().filename(), ReadFile(entry.path()));
    }
    return files;
}

/// The names of the files that were made, changed or removed.
std::vector<std::string> ChangedFiles(const FolderFiles& before, const FolderFiles& after) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after) {
        if (const auto old = before.find(name); old == before.end() || old->second != bytes)
            changed.push_back(name);
    }
    for (const auto& [name, bytes] : before) {
        if (!after.contains(name))
            changed.push_back(name);
    }
    return changed;
}

/// Starts where a folder lies in place of the store's lock. That keeps the superuser from taking it too, but not from
/// removing a file, so the start must change no file. It must say what is wrong, and answers what it read.
CachedStore::Values StartWithoutTheLock(std::string_view when, const std::string& folder, ErrorLines& errors) {
    const fs::path lock = fs::path(folder) / "lock";
    fs::remove(lock);
    fs::create_directory(lock);
    const FolderFiles files = ReadFolder(folder);
    const Start found = StartAndQuit(folder);
    RequireError(when, errors, folder);
    if (const std::vector<std::string> changed = ChangedFiles(files, ReadFolder(folder)); !changed.empty())
        throw Failure(fmt::format("{}, a start without the lock changed {}", when, fmt::join(changed, ", ")));
    fs::remove(lock);
    return found.entries;
}

/// Whether the store's files were set aside. If they were, all of them must be as they were, and an error line must
/// say so.
bool IsSetAside(std::string_view when, const StoreFiles& damaged, ErrorLines& errors, const std::string& folder) {
    const std::string aside = StoreFile(folder) + ".unreadable-1";
    if (!fs::exists(aside))
        return false;
    RequireError(when, errors, folder);
    for (const auto& [ending, bytes] : damaged) {
        const std::string name = fmt::format("{}{}", SqliteStore::FileName, ending);
        if (!fs::exists(aside + ending))
            throw Failure(fmt::format("{}, {} was not set aside with the rest", when, name));
        if (ReadFile(aside + ending) != bytes)
            throw Failure(fmt::format("{}, {} was changed before it was set aside", when, name));
    }
    return true;
}

using Entry = CachedStore::Values::value_type;
/// Whether a store may have lost a saved entry.
using Losable = std::function<bool(const Entry& saved)>;

bool NoEntry(const Entry& /*saved*/) {
    return false;
}

bool AnyEntry(const Entry& /*saved*/) {
    return true;
}

/// A number, or a few of a text's bytes from `at` on.
std::string Excerpt(const CachedStore::Value& value, std::size_t at) {
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    const std::string& text = std::get<std::string>(value);
    return fmt::format("{:?} from byte {} of {}", text.substr(at, 12), at, text.size());
}

/// From the first byte in which the two differ, where both are texts.
std::string DescribeChange(const CachedStore::Value& found, const CachedStore::Value& saved) {
    const auto* foundText = std::get_if<std::string>(&found);
    const auto* savedText = std::get_if<std::string>(&saved);
    const auto at = static_cast<std::size_t>(
        foundText && savedText ? std::ranges::mismatch(*foundText, *savedText).in1 - foundText->begin() : 0);
    return fmt::format("reads {} and not {}", Excerpt(found, at), Excerpt(saved, at));
}

/// The first way in which `found` is not what was saved, but for entries that `mayLose` lets it lack; empty if none.
std::string FindChange(const CachedStore::Values& found, const CachedStore::Values& saved, const Losable& mayLose) {
    for (const auto& [key, value] : found) {
        const auto entry = saved.find(key);
        if (entry == saved.end())
            return fmt::format("the store holds {:?}, which was never saved", key);
        if (value != entry->second)
            return fmt::format("{:?} {}", key, DescribeChange(value, entry->second));
    }
    for (const Entry& entry : saved) {
        if (!found.contains(entry.first) && !mayLose(entry))
            return fmt::format("{:?} is missing", entry.first);
    }
    return {};
}

void RequireEntries(std::string_view when, const CachedStore::Values& found, const CachedStore::Values& saved,
                    const Losable& mayLose) {
    if (const std::string change = FindChange(found, saved, mayLose); !change.empty())
        throw Failure(fmt::format("{}, {}", when, change));
}

/// Changes the bytes of one of the store's files.
using Damager = std::function<void(std::string& bytes)>;
/// Is given what the first start found, and whether the files were set aside.
using Judge = std::function<void(const Start& found, bool isSetAside)>;

/// Deals damage to the saved game's store file or its journal, as `ending` says, and starts the game on it twice:
/// `judge` sees the first start, and the second must find what the first left. Returns what the first found. Where
/// `isUnlockedFirst`, a start that cannot take the lock comes before them, and must read what the first one reads.
Start MeetDamage(std::string_view when, const SavedGame& saved, std::string_view ending, const Damager& damage,
                 const Judge& judge, bool isUnlockedFirst = false) {
    ErrorLines errors;
    const TemporaryFolder folder;
    saved.PutIn(folder.Path());
    const std::string file = fmt::format("{}{}", StoreFile(folder.Path()), ending);
    std::string bytes = ReadFile(file);
    damage(bytes);
    WriteFile(file, bytes);
    const StoreFiles damaged = ReadStoreFiles(folder.Path());

    const std::optional<CachedStore::Values> readUnlocked =
        isUnlockedFirst ? std::optional(StartWithoutTheLock(when, folder.Path(), errors)) : std::nullopt;
    const Start found = StartAndQuit(folder.Path());
    if (readUnlocked && *readUnlocked != found.entries) {
        throw Failure(fmt::format("{}, a start without the lock read what a start with it did not: {}", when,
                                  FindChange(*readUnlocked, found.entries, NoEntry)));
    }
    judge(found, IsSetAside(when, damaged, errors, folder.Path()));
    RequireHoldings(fmt::format("at the second start {}", when), StartAndQuit(folder.Path()).holdings, found.holdings);
    errors.RequireNone();
    return found;
}

/// Damage to the store file that the store must notice: it must set the files aside, and keep every entry but those
/// that `mayLose` lets it lose.
Start MeetKnownDamage(std::string_view when, const SavedGame& saved, const Damager& damage, const Losable& mayLose,
                      bool isUnlockedFirst = false) {
    const Judge judge = [&](const Start& found, bool isSetAside) {
        if (!isSetAside)
            throw Failure(fmt::format("{}, the store was not set aside", when));
        RequireEntries(when, found.entries, saved.Committed().last, mayLose);
    };
    return MeetDamage(when, saved, "", damage, judge, isUnlockedFirst);
}

/// Damage of `Damage`'s kinds.
Damager AtRandom(Random& dice) {
    return [&dice](std::string& bytes) { bytes = Damage(std::move(bytes), dice); };
}

void MeetRandomDamage(const SavedGame& saved, Random& dice, Tally& tally) {
    constexpr std::string_view Untold = "with damage that nobody was told of";
    MeetDamage("with a damaged file", saved, "", AtRandom(dice), [&](const Start& found, bool isSetAside) {
        if (isSetAside) {
            ++tally[found.holdings == saved.Held() ? "damaged files set aside, progress saved from them"
                                                   : "damaged files set aside"];
            return;
        }
        RequireEntries(Untold, found.entries, saved.Committed().last, NoEntry);
        RequireHoldings(Untold, found.holdings, saved.Held());
        ++tally["damaged files that cost nothing"];
    });
}

/// Cuts the store of a killed game to `size` bytes, beside its journal.
void CutShort(const SavedGame& killed, std::size_t size, bool isUnlockedFirst) {
    const Damager damage = [&](std::string& bytes) { bytes.resize(size); };
    const std::string when =
        fmt::format("with the store cut to {} {} beside its journal{}", size, size == 1 ? "byte" : "bytes",
                    isUnlockedFirst ? ", first without the lock" : "");
    MeetKnownDamage(when, killed, damage, AnyEntry, isUnlockedFirst);
}

/// A format newer than the store's, which holds the same entries: all of them must be kept.
void RaiseWriteVersion(const SavedGame& quit, Random& dice) {
    constexpr std::string_view When = "with a later write version";
    constexpr std::size_t WriteVersionAt = 18;
    const Damager damage = [&](std::string& bytes) {
        bytes.at(WriteVersionAt) = static_cast<char>(dice.Range(3, 256));
    };
    RequireHoldings(When, MeetKnownDamage(When, quit, damage, NoEntry).holdings, quit.Held());
}

/// Changes one byte of `part` wherever it lies in `bytes`. False where it lies nowhere.
bool ChangeEverywhere(std::string& bytes, std::string_view part, Random& dice) {
    const auto at = static_cast<std::size_t>(dice.Range(0, static_cast<int>(part.size())));
    const auto changed = static_cast<char>(part[at] ^ dice.Range(1, 256));
    bool isFound = false;
    for (std::size_t place = bytes.find(part); place != std::string::npos; place = bytes.find(part, place + 1)) {
        bytes[place + at] = changed;
        isFound = true;
    }
    return isFound;
}

std::string PickKey(const CachedStore::Values& entries, Random& dice) {
    return std::next(entries.begin(), dice.Range(0, static_cast<int>(entries.size())))->first;
}

/// Eight bytes of a text of 16 bytes or more.
std::string PickWindow(const CachedStore::Values& entries, Random& dice) {
    std::vector<std::string_view> texts;
    for (const auto& [key, value] : entries) {
        if (const auto* text = std::get_if<std::string>(&value); text && text->size() >= 16)
            texts.push_back(*text);
    }
    const std::string_view text = dice.Pick(texts);
    return std::string(text.substr(dice.Range(0, static_cast<int>(text.size()) - 7), 8));
}

/// Changes a byte of what `pick` gives wherever it lies in `bytes`, and picks again where it lies nowhere, as a part
/// that spans two pages does. Returns what it changed.
std::string ChangePicked(std::string& bytes, const std::function<std::string()>& pick, Random& dice) {
    std::string part = pick();
    while (!ChangeEverywhere(bytes, part, dice))
        part = pick();
    return part;
}

/// Changes a part of the quit game's entries wherever it lies, since stale copies of it may lie in freed space, and the
/// live one must be hit too. The entries that hold the part may be lost, and no other.
void ChangePart(std::string_view when, const SavedGame& quit, const std::function<std::string()>& pick, Random& dice) {
    std::string part;
    const Damager damage = [&](std::string& bytes) { part = ChangePicked(bytes, pick, dice); };
    MeetKnownDamage(when, quit, damage, [&](const Entry& saved) {
        const auto* text = std::get_if<std::string>(&saved.second);
        return saved.first.find(part) != std::string::npos || (text && text->find(part) != std::string::npos);
    });
}

/// Random damage to the journal of a killed game, which may cost the last commit but no more.
void DamageJournal(const SavedGame& killed, Random& dice, Tally& tally) {
    constexpr std::string_view When = "with a damaged journal";
    const Commits& commits = killed.Committed();
    MeetDamage(When, killed, Journal, AtRandom(dice), [&](const Start& found, bool /*isSetAside*/) {
        if (found.entries == commits.last) {
            ++tally["damaged journals that kept the last commit"];
        } else if (found.entries == commits.before) {
            ++tally["damaged journals that kept the commit before it"];
        } else {
            throw Failure(fmt::format("{}, the store holds neither the last commit nor the one before it ({})", When,
                                      FindChange(found.entries, commits.last, NoEntry)));
        }
    });
}

/// Each of the damages that the store is known to meet, besides those of chance.
void MeetKnownDamages(const SavedGame& quit, const SavedGame& killed, Random& dice, Tally& tally) {
    for (const std::size_t size : {0, 1}) {
        CutShort(killed, size, /*isUnlockedFirst=*/false);
        ++tally["stores cut short beside their journal, set aside"];
        CutShort(killed, size, /*isUnlockedFirst=*/true);
        ++tally["stores cut short beside their journal, read without the lock and left alone"];
    }
    RaiseWriteVersion(quit, dice);
    ++tally["later write versions set aside, all entries kept"];
    const CachedStore::Values& entries = quit.Committed().last;
    ChangePart("with a changed key", quit, [&] { return PickKey(entries, dice); }, dice);
    ++tally["changed keys set aside"];
    ChangePart("with a changed value", quit, [&] { return PickWindow(entries, dice); }, dice);
    ++tally["changed values set aside"];
    DamageJournal(killed, dice, tally);
}

} // namespace

void ProvokeDiskFaults(std::uint64_t seed, int damagedFiles, Tally& tally) {
    const ErrorLines quiet;
    const LastEnd lastEnd = seed % 2 == 0 ? LastEnd::Quit : LastEnd::Killed;
    const SavedGame quit(LastEnd::Quit);
    const SavedGame killed(LastEnd::Killed);
    const SavedGame& saved = lastEnd == LastEnd::Quit ? quit : killed;
    const TemporaryFolder disk;
    const bool isMounted = MountSmallDisk(disk.Path());
    const ScopeExit unmount([&] { umount(disk.Path().c_str()); });
    const std::string folder = disk.Path() + "/data";
    fs::create_directory(folder);

    const Obstacle fullDisk = isMounted ? Obstacle{"a full disk", [&](bool on) { FillDisk(folder, 1 << 20, on); }}
                                        : Obstacle{"a limit on files' size (no disk could be mounted)", LimitFileSize};
    std::vector<Obstacle> obstacles{fullDisk, {"a read-only folder", [&](bool on) { MakeReadOnly(folder, on); }}};
    // With the journal there already, no new file is needed.
    if (isMounted && lastEnd == LastEnd::Quit)
        obstacles.push_back({"a disk with room for no more files", [&](bool on) { FillDisk(folder, 0, on); }});
    for (const Obstacle& obstacle : obstacles) {
        StartAgainst(obstacle, saved, folder);
        ++tally[fmt::format("starts on {}", obstacle.name)];
    }
    for (const bool goesInTime : {false, true}) {
        RunInto(fullDisk, saved, folder, goesInTime);
        ++tally[fmt::format("games that ran into {}", fullDisk.name)];
    }

    // Dice of their own, so that what the known damages draw leaves a seed's damage by chance as it is.
    Random picks(~seed);
    MeetKnownDamages(quit, killed, picks, tally);
    Random dice(seed);
    for (int file = 0; file < damagedFiles; ++file) {
        ReportProgress();
        MeetRandomDamage(saved, dice, tally);
    }
}

} // namespace peelbox::soak
