#include "soak/store/DiskFaults.h"

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/device/desktop/SqliteStore.h"
#include "playtest/driver/TemporaryFolder.h"
#include "soak/harness/Watching.h"
#include "soak/store/Errands.h"

#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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

/// A saved game, as the files that it lies in.
class SavedGame {
public:
    explicit SavedGame(LastEnd end) {
        const TemporaryFolder played;
        {
            SqliteStore store(played.Path());
            PrepareForErrands(store, Level);
            Playtest game(ShippedGame(1), &store);
            BuyBooster(game, [] {});
            _holdings = CurrentHoldings().value_or(Holdings());
            if (end == LastEnd::Killed)
                fs::copy(played.Path(), _files.Path());
        }
        if (end == LastEnd::Quit)
            fs::copy(played.Path(), _files.Path());
    }

    const Holdings& Held() const { return _holdings; }
    void PutIn(const std::string& folder) const {
        EmptyFolder(folder);
        fs::copy(_files.Path(), folder);
    }

private:
    TemporaryFolder _files;
    Holdings _holdings;
};

Holdings StartAndQuit(const std::string& folder) {
    SqliteStore store(folder);
    Playtest game(ShippedGame(1), &store);
    WaitForStart(game);
    const Holdings holdings = CurrentHoldings().value_or(Holdings());
    game.Quit();
    return holdings;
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
    RequireHoldings(fmt::format("after {}", obstacle.name), StartAndQuit(folder), saved.Held());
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
    RequireHoldings(fmt::format("after running into {}", obstacle.name), StartAndQuit(folder), expected);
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

void MeetDamage(const SavedGame& saved, Random& dice, Tally& tally) {
    ErrorLines errors;
    const TemporaryFolder folder;
    saved.PutIn(folder.Path());
    const std::string file = StoreFile(folder.Path());
    const std::string damaged = Damage(ReadFile(file), dice);
    WriteFile(file, damaged);

    const Holdings found = StartAndQuit(folder.Path());
    const bool isWhole = found == saved.Held();
    if (const std::string aside = file + ".unreadable-1"; fs::exists(aside)) {
        RequireError("with a damaged file", errors, folder.Path());
        if (ReadFile(aside) != damaged)
            throw Failure("a damaged file was changed before it was set aside");
        ++tally[isWhole ? "damaged files set aside, progress saved from them" : "damaged files set aside"];
    } else {
        RequireHoldings("with damage that nobody was told of", found, saved.Held());
        ++tally["damaged files that cost nothing"];
    }
    RequireHoldings("at the second start after damage", StartAndQuit(folder.Path()), found);
    errors.RequireNone();
}

} // namespace

void ProvokeDiskFaults(std::uint64_t seed, int damagedFiles, Tally& tally) {
    const ErrorLines quiet;
    const LastEnd lastEnd = seed % 2 == 0 ? LastEnd::Quit : LastEnd::Killed;
    const SavedGame saved(lastEnd);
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

    Random dice(seed);
    for (int file = 0; file < damagedFiles; ++file) {
        ReportProgress();
        MeetDamage(saved, dice, tally);
    }
}

} // namespace peelbox::soak
