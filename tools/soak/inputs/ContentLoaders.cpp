/*
 * Finds sample templates, clips, mesh packs and level sources in the game's content, and feeds one
 * input at a time to the code that reads them. Each feeder parses inside a try block that takes
 * the reader's own error as a clear refusal and returns. For templates, clips and meshes, the
 * frames or the ray cast that follow run outside that block, on a TestStage, so that whatever is
 * thrown there reaches the caller.
 */
#include "soak/inputs/ContentLoaders.h"

#include "engine/animation/Clip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/collision/MeshCollider.h"
#include "engine/collision/Queries.h"
#include "engine/core/Files.h"
#include "engine/render/MeshPack.h"
#include "engine/scene/World.h"
#include "leveltool/source/LevelSource.h"
#include "leveltool/tapes/Level.h"
#include "soak/harness/Watching.h"

#include <algorithm>
#include <filesystem>

namespace peelbox::soak {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t LargestSample = 40'000;
/// In bytes of source. A large model takes seconds under the sanitizers.
constexpr std::size_t LargestLevelToBuild = 2500;

// FeedTemplate looks up Canvas and FeedClip looks up Actor by name, and the "Hand:" tracks of
// ClipWithEverything are meant for the child Hand, so these names must change together.
constexpr std::string_view Stage = R"({"name": "Stage", "children": [
    {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "Camera": {"orthographic": true}},
    {"name": "Canvas", "Canvas": {}, "children": [
        {"name": "Actor", "RectTransform": {}, "CanvasGroup": {}, "ClipPlayer": {},
         "children": [{"name": "Hand", "RectTransform": {}, "Image": {}}]}]}]})";

constexpr std::string_view ClipWithEverything = R"({"loop": true, "length": 1, "events": [[0.5, "Tap"]], "tracks": {
    "scale": [[0, 1], [0.5, 1.1, "OutSine"], [1, 1, "InSine"]], "alpha": [[0, 0], [1, 1]], "angle": [[0, 0], [1, 90]],
    "Hand:offset": [[0, [0, 0]], [0.5, [0, -30]]], "Hand:color": [[0, "#ff0000"], [1, "#00ff00"]],
    "Hand:fillAmount": [[0, 0], [1, 1]], "Hand:size": [[0, [10, 10]], [1, [90, 90]]], "Hand:active": [[0, 1]]}})";

/// The files whose path within the content has `part` in it, and that are small enough to be mutated quickly.
std::vector<std::string> ReadSamples(const Content& content, std::string_view part) {
    std::vector<std::string> samples;
    for (const std::string& folder : content) {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
            // The search starts behind the folder's own path, so a content folder that itself lies
            // under "/Animations/" does not make every file in it match.
            const bool matches = file.path().string().find(part, folder.size()) != std::string::npos;
            if (matches && file.is_regular_file() && file.file_size() <= LargestSample)
                samples.push_back(ReadFile(file.path()));
        }
    }
    // Directory iteration has no fixed order; sorting lets the same seed pick the same sample
    // again.
    std::ranges::sort(samples);
    return samples;
}

/// A world with the game's content, a camera and a canvas, which draws into nothing. Error lines are clear refusals.
class TestStage {
public:
    explicit TestStage(const Content& content) {
        // Listing the folders takes longer than most inputs do.
        static const ResourceStore listed(content);
        // `listed` is built once, from the first content passed in. Each stage gets a copy, so
        // FeedTemplate adds its file to the copy and not to the listing.
        _world.Install(std::make_unique<ResourceStore>(listed));
        Template(Document("stage", Stage)).Instantiate();
    }

    Node& Find(std::string_view name) const { return *_world.FindNode(name); }

    void Run() {
        // The clock moves before each frame, by 0.016 + 3 x 0.1 = 0.316 seconds in all.
        for (const double seconds : {0.016, 0.1, 0.1, 0.1}) {
            _devices.clock.Advance(seconds);
            _world.RunFrame();
        }
    }

private:
    // Members are destroyed from the last to the first: the world goes before the devices it was
    // given, and error lines are still caught while both go down.
    ErrorLines _errors;
    ScriptedDevices _devices;
    World _world{_devices.All(), 1};
};

} // namespace

std::vector<std::string> TemplateSamples(const Content& content) {
    std::vector<std::string> samples = ReadSamples(content, ".json");
    std::erase_if(samples, [](const std::string& text) { return text.find("\"children\"") == std::string::npos; });
    return samples;
}

void FeedTemplate(std::string_view input, const Content& content) {
    TestStage stage(content);
    try {
        Resources().AddFile("Input.json", std::string(input));
        Resources().Require<Template>("Input")->Instantiate(&stage.Find("Canvas"));
    } catch (const ContentError&) {
        return;
    }
    stage.Run();
}

std::vector<std::string> ClipSamples(const Content& content) {
    std::vector<std::string> samples = ReadSamples(content, "/Animations/");
    samples.emplace_back(ClipWithEverything);
    return samples;
}

void FeedClip(std::string_view input, const Content& content) {
    Asset<Clip> clip;
    try {
        // Parsed before the stage is built, so a refused clip costs no world.
        clip = std::make_shared<Clip>(Document("input", input).Root().As<Clip>());
    } catch (const ContentError&) {
        return;
    }
    TestStage stage(content);
    ClipPlayer& player = *stage.Find("Actor").Get<ClipPlayer>();
    player.AddClip("Input", clip);
    // A mutated track can name a node that the stage lacks; that ends in the log rather than as a
    // fault, and the frames still run.
    CatchAndLog("a clip for nodes that are not there", [&] { player.Play("Input"); });
    stage.Run();
}

std::vector<std::string> MeshPackSamples(const Content& content) {
    // The meshes of a real level, each in a pack of its own.
    const Asset<MeshPack> level = ResourceStore(content).Require<MeshPack>("level_gd/Level_1");
    std::vector<std::string> samples;
    for (const Asset<Mesh>& mesh : level->Meshes()) {
        MeshPack pack;
        pack.Add(mesh->Name(), mesh->Geometry());
        if (std::string bytes = pack.Encode(); bytes.size() <= LargestSample)
            samples.push_back(std::move(bytes));
    }
    return samples;
}

void FeedMeshPack(std::string_view input, const Content& content) {
    MeshPack pack;
    try {
        pack = MeshPack::Decode(input, "input");
    } catch (const ContentError&) {
        return;
    }
    // An accepted input must encode to the very same bytes, so Decode has to refuse whatever
    // Encode would write differently.
    if (pack.Encode() != input)
        throw Failure("a pack is not written as it was read");
    const TestStage stage(content);
    for (const Asset<Mesh>& mesh : pack.Meshes())
        CreateNode("Mesh").Add<MeshCollider>().SetMesh(mesh);
    CastRay({Vec3(0, 0, -10), Forward}, Unlimited);
}

std::vector<std::string> LevelSourceSamples(const Content& content) {
    return ReadSamples(content, ".level");
}

void FeedLevelSource(std::string_view input, const Content& content) {
    static const std::string stamps = ResourceStore(content).ReadBytes("levels/stamps.txt").value();
    try {
        const leveltool::LevelSource source = leveltool::ParseLevel(input, stamps);
        // A longer source is still parsed, which tries the reader without the cost of a build.
        if (input.size() <= LargestLevelToBuild)
            leveltool::BuildLevel(source);
    } catch (const leveltool::LevelError&) {
        return;
    }
}

} // namespace peelbox::soak
