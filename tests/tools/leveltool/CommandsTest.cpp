/*
 * Runs leveltool's commands inside the test process and judges them by exit code, by their
 * messages and by the files they leave on disk. The fixture gives each test a new temporary
 * folder, which is removed afterwards. Run appends to the same two streams for the whole test, so
 * a later check also sees the text of earlier commands. Exit code 0 stands for success, 1 for a
 * level or file that failed, and 2 for a command line that was not understood.
 */
#include "leveltool/commands/Commands.h"

#include "engine/core/Files.h"
#include "engine/render/Bitmap.h"
#include "leveltool/tapes/Checker.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace peelbox::leveltool {
namespace {

using engine::ReadFile;
using testing::HasSubstr;

class CommandsTest : public testing::Test {
protected:
    void SetUp() override {
        folder = testing::TempDir() + "leveltool-XXXXXX";
        // mkdtemp writes the real name over the six X's in place, so it needs the string's own
        // buffer, with the X's at the end.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int Run(std::vector<std::string> arguments) { return RunCommand(std::move(arguments), output, errors); }

    std::string folder;
    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(CommandsTest, BakingAgainGivesTheSameBytes) {
    ASSERT_EQ(Run({"bake", folder, AssetFolder() + "/levels/01-parcel.level"}), 0) << errors.str();
    for (const char* file : {"/level_gd/Level_1.json", "/level_gd/Level_1.meshes", "/level_icons/Level_1_locked.png"})
        EXPECT_TRUE(ReadFile(folder + file) == ReadFile(GeneratedFolder() + file)) << file;

    // The thumbnail is held to two pixels instead of its bytes: a transparent corner and an opaque
    // centre.
    const engine::Bitmap thumbnail = engine::DecodePng(ReadFile(folder + "/level_icons/Level_1_thumbnail.png"));
    EXPECT_EQ(thumbnail.At(0, 0).a, 0);
    EXPECT_EQ(thumbnail.At(thumbnail.Size().x / 2, thumbnail.Size().y / 2).a, 255);
}

TEST_F(CommandsTest, ABrokenLevelIsNamedAndNeitherBakedNorRewritten) {
    const std::string file = folder + "/7-speck.level";
    // The text gives no level number; the 7 in the messages below comes from the file's name.
    const std::string text = "name Speck\ntopic Tests\ntaping 10\nbox Body 1\n";
    engine::WriteFile(file, text);

    EXPECT_EQ(Run({"bake", folder, file}), 1);
    EXPECT_THAT(errors.str(), HasSubstr("7-speck.level: part Body: has no tape"));
    // The check throws before the first write, so not even the subfolder appears.
    EXPECT_FALSE(std::filesystem::exists(folder + "/level_gd"));
    EXPECT_EQ(Run({"tape", file}), 1);
    // Rewrite writes before it checks, so an unchanged file shows that the failure came before the
    // write.
    EXPECT_EQ(ReadFile(file), text);
    // One file named twice is enough to give two levels the same number.
    EXPECT_EQ(Run({"sheets", folder, file, file}), 1);
    EXPECT_THAT(errors.str(), HasSubstr("there are two files for level 7"));
    EXPECT_EQ(Run({"check", folder + "/8-missing.level"}), 1);
}

TEST_F(CommandsTest, TuningWritesTheWantedRateIntoTheFileOrLeavesItAlone) {
    const std::string file = folder + "/10-engine.level";
    engine::WriteFile(folder + "/stamps.txt", ReadFile(AssetFolder() + "/levels/stamps.txt"));
    engine::WriteFile(file, ReadFile(AssetFolder() + "/levels/10-engine.level"));

    ASSERT_EQ(Run({"tune", "--lowest", "10", "--highest", "19", file}), 0) << errors.str();
    ASSERT_EQ(Run({"rate", file}), 0);
    // The note "(not" is added to a rate outside the usual range, so this asks for a rate of 10 to
    // 19 that is unusual for the level.
    EXPECT_THAT(output.str(), testing::ContainsRegex(R"(\| 1[0-9] % \(not )"));

    const std::string parcel = folder + "/01-parcel.level";
    const std::string text = ReadFile(AssetFolder() + "/levels/01-parcel.level");
    engine::WriteFile(parcel, text);
    EXPECT_EQ(Run({"tune", "--lowest", "0", "--highest", "1", parcel}), 1);
    EXPECT_EQ(ReadFile(parcel), text);
}

TEST_F(CommandsTest, ALevelThatItsStuckPointsMakeImpossibleIsRefused) {
    LevelSource source = LoadLevel(AssetFolder() + "/levels/50-steamer.level");
    source.stuckPoints = {{.progress = 0, .minimum = 12, .maximum = 160}};
    // A single matcher in ElementsAre also demands that no other problem is reported.
    EXPECT_THAT(CheckLevel(BuildLevel(source)), testing::ElementsAre(HasSubstr("two trays and five slots")));
}

TEST_F(CommandsTest, PicturesTakeTheTapesPrintsFromTheContentThatHoldsTheLevel) {
    namespace fs = std::filesystem;
    fs::create_directories(folder + "/levels");
    fs::copy(AssetFolder() + "/levels/stamps.txt", folder + "/levels");
    fs::copy(AssetFolder() + "/levels/01-parcel.level", folder + "/levels");
    const std::vector<std::string> draw{"draw", folder + "/look.png", folder + "/levels/01-parcel.level"};
    EXPECT_EQ(Run(draw), 1);
    EXPECT_THAT(errors.str(), HasSubstr("has no data/TapeToolSettings"));
    // A file that fails adds no picture, and without pictures Draw writes nothing.
    EXPECT_FALSE(fs::exists(folder + "/look.png"));

    fs::create_directories(folder + "/data");
    fs::copy(AssetFolder() + "/data/TapeToolSettings.json", folder + "/data");
    fs::copy(AssetFolder() + "/textures", folder + "/textures", fs::copy_options::recursive);
    EXPECT_EQ(Run(draw), 0) << errors.str();
    EXPECT_TRUE(fs::exists(folder + "/look.png"));
}

TEST_F(CommandsTest, ALineThatIsNotUnderstoodGetsTheUsage) {
    // In turn: no command, an unknown command, a command without files, and an option whose value
    // is no number.
    for (const auto& line : {std::vector<std::string>{}, {"polish"}, {"check"}, {"draw", "a.png", "--size", "big"}})
        EXPECT_EQ(Run(line), 2);
    EXPECT_THAT(errors.str(), HasSubstr("usage: leveltool"));
}

} // namespace
} // namespace peelbox::leveltool
