/*
 * Checks how JSON becomes nodes, components and scenes: templates with overrides, references by
 * name, error messages and scene changes. The fixture adds a palette and a lamp template to the
 * resources, and each test adds further files and instantiates or loads them. Lamp writes its life
 * cycle into the shared Story text, so that a test can check the order of wake, start and destroy,
 * or that none of them happened.
 */
#include "engine/assets/Registration.h"
#include "engine/assets/SceneLoader.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

enum class Mood { Calm, Cross };
// Makes the names readable from JSON. They also appear in the error for an unknown value.
ENGINE_ENUM(Mood, Calm, Cross)

struct Row {
    int id = 0;
    Mood mood = Mood::Calm;
    ENGINE_RECORD(Row, id, mood)
};

// Serves as the shared log of the lamps and, in the scene test, as the type of a published event.
struct Story {
    std::string text;
};

// Has one field of each kind that the loader must fill: a colour, a node, a component, an asset, a
// signal and a private number, besides an operation that signals can call.
class Lamp : public Component {
public:
    Color color;
    int presses = 0;
    Handle<Node> shade;
    Handle<Lamp> twin;
    Asset<std::vector<Row>> rows;
    Signal<> onSwitch;
    // Not among the registered fields, since OnWake fills it in.
    int twinsWattsAtWake = 0;

    void Press() { ++presses; }

private:
    void OnWake() override {
        // Reading the twin here shows whether references and fields are set before the first
        // OnWake runs.
        twinsWattsAtWake = twin ? twin->_watts : 0;
        Service<Story>().text += Name() + ".wake ";
    }
    void OnStart() override { Service<Story>().text += Name() + ".start "; }
    void OnDestroy() override { Service<Story>().text += Name() + ".destroy "; }

    // JSON and FindField leave out the underscore and call this field watts.
    int _watts = 40;

    ENGINE_FIELDS(Lamp, Component, color, shade, twin, rows, onSwitch, _watts, Press)
};
ENGINE_COMPONENT(Lamp);

class Content : public WorldTest {
protected:
    Content() {
        Resources().AddFile("ui/palette.json", R"({"ink": "#ff000080"})");
        // Within its own file the root goes by the file's name, so Lamp/Shade still resolves when
        // the placed node is called left or right.
        Resources().AddFile("Parts/Lamp.json", R"({"Lamp": {"shade": "Lamp/Shade", "watts": 60, "color": "ink"},
                                                   "children": [{"name": "Shade"}]})");
    }
};

} // namespace

TEST_F(Content, PlacedTemplatesKeepTheirOwnReferencesAndTakeOverrides) {
    Resources().AddFile("data/Rows.json", R"([{"id": 1}, {"id": 2, "mood": "Cross"}])");
    // The left lamp refers to a sibling that comes later in the file, and its template path
    // differs in case from the file's. A null component removes the one that the template brings.
    Node& room = Instantiate(R"({"name": "Room", "layer": "Indoors", "children": [
        {"name": "left", "template": "parts/lamp",
         "Lamp": {"twin": "right", "rows": "data/Rows", "onSwitch": [{"target": "right", "call": "Press"}]}},
        {"name": "right", "template": "Parts/Lamp", "Lamp": {"watts": 100},
         "overrides": {"Shade": {"scale": 2, "active": false}}},
        {"name": "bare", "template": "Parts/Lamp", "Lamp": null}]})");
    Lamp& left = *room.Find("left")->Get<Lamp>();
    Lamp& right = *room.Find("right")->Get<Lamp>();

    EXPECT_EQ(left.shade, room.Find("left/Shade"));
    // The layer was set on the room alone and passes down into the template's children.
    EXPECT_EQ(left.shade->GetLayer(), LayerNamed("Indoors"));
    // Right comes after left, yet its override of 100 is already in place when left wakes.
    EXPECT_EQ(left.twinsWattsAtWake, 100);
    EXPECT_EQ(left.rows->at(1).mood, Mood::Cross);
    EXPECT_EQ(right.color, *ParseColor("#ff000080"));
    EXPECT_THAT(right.shade->LocalScale(), IsNear(Vec3(2)));
    EXPECT_FALSE(right.shade->IsActive());
    EXPECT_EQ(room.Find("bare")->Get<Lamp>(), nullptr);
    EXPECT_EQ(*FindField<int>(left, "watts"), 60);
    // The type must match exactly: an int field is not found as a float.
    EXPECT_EQ(FindField<float>(left, "watts"), nullptr);
    left.onSwitch.Emit();
    EXPECT_EQ(right.presses, 1);
}

TEST_F(Content, ARenamedNodeKeepsItsOldNameInItsOwnFileOnly) {
    // This file renames Shade to Hood, and the next one renames Hood to Cap. The lamp's own
    // reference to Shade must follow both changes.
    Resources().AddFile("Hooded.json", R"({"template": "Parts/Lamp", "overrides": {"Shade": {"name": "Hood"}}})");
    const Node& lamp = Instantiate(R"({"template": "Hooded", "overrides": {"Hood": {"name": "Cap"}}})");
    EXPECT_EQ(lamp.Get<Lamp>()->shade->Name(), "Cap");
    // Outside the template's own file the old name Shade is no longer known.
    EXPECT_THROW(Instantiate(R"({"template": "Hooded", "Lamp": {"shade": "Shade"}})"), ContentError);
}

TEST_F(Content, AFaultNamesItsFileAndPlaceAndLeavesNothingBehind) {
    Resources().AddFile("Loop.json", R"({"children": [{"template": "Loop"}]})");
    Resources().AddFile("BadRows.json", R"([{"id": 1.5}])");
    // Pairs of faulty content and part of the expected message. A place is given by the child's
    // name if it has one, as in children[a], and otherwise by its index. 3000000000 is well formed
    // but exceeds a 32-bit int.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"children": [{"name": "a", "Lump": {}}]})", "Test.json: children[a].Lump: unknown component type"},
        {R"({"Lamp": {"volts": 1}})", "Lamp.volts: Lamp has no such field"},
        {R"({"Lamp": {"watts": 3000000000}})", "Lamp.watts: the number is out of range"},
        {R"({"Lamp": {"color": "mauve"}})", "Lamp.color: \"mauve\" is neither"},
        {R"({"Lamp": {"shade": "nobody"}})", "Lamp.shade: there is no node \"nobody\""},
        {R"({"Lamp": {"shade": "a"}, "children": [{"name": "a"}, {"name": "a"}]})", "more than one node"},
        {R"({"Lamp": {"twin": "a"}, "children": [{"name": "a"}]})", "Lamp.twin: that node has no component"},
        {R"({"Lamp": {"rows": [{"mood": "Glad"}]}})", "rows[0].mood: expected one of: Calm Cross"},
        {R"({"Lamp": {"rows": "BadRows"}})", "BadRows.json: [0].id: expected a whole number"},
        {R"({"Lamp": {"onSwitch": [{"target": ".", "call": "Kick"}]}})", "operation \"Kick\""},
        {R"({"template": "../CMakePresets"})", "there is no resource"},
        {R"({"template": "Loop"})", "Loop.json: children[0].template: a template cannot place itself"},
        {R"({"position": [1, 2]})", "position: expected a list of 3"},
        {R"({"name": )", "Test.json: parse error at line 1"},
        {std::string(500, '[') + std::string(500, ']'), "nested too deeply"},
    };
    for (const auto& [json, message] : cases)
        EXPECT_THAT([&] { Instantiate(json); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    RunFrames();
    // Some faults lie deep in content whose outer nodes are sound, yet no node may remain and no
    // lamp may have woken.
    EXPECT_EQ(world->NodeCount(), 0);
    EXPECT_EQ(Service<Story>().text, "");
}

TEST_F(Content, ListsAFolderWithoutItsSubfolders) {
    Resources().AddFile("Parts/Bulb.svg", "");
    Resources().AddFile("Parts/Spare/Fuse.json", "{}");
    // Names come without their extension and in alphabetical order, although Bulb was added after
    // Lamp. The folder is found despite its lower-case spelling.
    EXPECT_THAT(Resources().List("parts"), testing::ElementsAre("Parts/Bulb", "Parts/Lamp"));
}

TEST_F(Content, ASceneAskedForInACallbackReplacesTheOldOneAtTheFramesEnd) {
    std::string& story = Service<Story>().text;
    Resources().AddFile("Scenes/A.json", R"({"children": [{"name": "old", "Lamp": {}}, {"name": "kept"}]})");
    Resources().AddFile("Scenes/B.json",
                        R"({"children": [{"name": "new", "Lamp": {}}, {"active": false, "Lamp": {}}]})");
    Scenes().Load("A");
    RunFrames(2);
    world->FindNode("kept")->KeepAcrossScenes();
    Scenes().Unloaded().Connect(nullptr, [&](const std::string& name) { story += name + ".unloaded "; });
    Scenes().Loaded().Connect(nullptr, [&](const std::string& name) { story += name + ".loaded "; });
    // Drops what the lamp of scene A wrote while loading, so that only the change of scene is
    // compared.
    story.clear();

    // The subscription belongs to a lamp that the load itself destroys, so the change has to wait
    // until the callback is over.
    Bus().Subscribe<Story>(FindInScene<Lamp>(), [](const Story&) { Scenes().Load("B"); });
    Bus().Publish(Story{});
    RunFrames(2);
    // The old scene is gone before the new one wakes, and OnStart comes after the loaded signal.
    // The inactive lamp in B writes nothing.
    EXPECT_EQ(story, "old.destroy A.unloaded new.wake B.loaded new.start ");
    EXPECT_EQ(Scenes().ActiveScene(), "B");
    EXPECT_NE(world->FindNode("kept"), nullptr);
}

TEST_F(Content, AHeldLoadWaitsAndAFaultySceneLeavesTheOldOne) {
    Resources().AddFile("Scenes/Broken.json", R"({"children": [{"Lump": {}}]})");
    const Handle<Node> old = &CreateNode("old");
    // A scene without a file gives no load object at all.
    EXPECT_EQ(Scenes().Load("Nowhere"), nullptr);

    const auto load = Scenes().Load("Broken");
    int failures = 0;
    load->failed.Connect(nullptr, [&] { ++failures; });
    load->completed.Connect(nullptr, [] { ADD_FAILURE() << "a faulty scene completed"; });
    // Holds the load back, so even its failure must wait until this is true again.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_FALSE(load->isDone);
    load->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(load->isDone && load->hasFailed);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(TakeErrors("Scenes/Broken.json"), 1);
    // The handle still finds its node, so the failed load did not clear the old scene.
    EXPECT_TRUE(old);
}
