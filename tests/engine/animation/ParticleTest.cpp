/*
 * Checks how particle systems emit, move, stop and draw, and how an attractor collects their
 * particles. Make puts a few JSON fields into a new system, and the tests then run frames and
 * compare the particles with numbers worked out by hand. Emission and playing are separate states:
 * a system that emits no more still plays while particles live.
 */
#include "engine/animation/ParticleAttractor.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class ParticleTest : public WorldTest {
protected:
    ParticleSystem& Make(const std::string& fields) {
        return *Instantiate(R"({"ParticleSystem": {)" + fields + "}}").Get<ParticleSystem>();
    }
};

TEST_F(ParticleTest, ABurstFliesFallsDiesAndReportsItsEndOnce) {
    ParticleSystem& system = Make(R"("duration": 0.1, "bursts": [{"minCount": 5}], "lifetime": 1, "speed": 2,
                                     "direction": [1, 0, 0], "spread": 0, "gravity": [0, -8, 0])");
    int stops = 0;
    system.Stopped().Connect(&system, [&] { ++stops; });
    RunFrames(31);
    ASSERT_EQ(system.Particles().size(), 5u);
    // About half a second in, speed 2 gives x = 1 and gravity gives y = -8 * 0.5 * 0.5 / 2 = -1.
    // The tolerance allows for motion in frame-sized steps.
    EXPECT_LT(glm::distance(system.Particles()[0].position, Vec3(1, -1, 0)), 0.05f);
    EXPECT_FALSE(system.IsEmitting());
    // Emission ended at 0.1 seconds, but living particles hold back the signal.
    EXPECT_EQ(stops, 0);

    RunSeconds(1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, ALoopEmitsUntilStoppedAndLeavesTheGamesDiceAlone) {
    // A copy of the game's generator. If the system drew its random lifetimes from the original,
    // the two would no longer agree below.
    Random dice = Dice();
    ParticleSystem& system = Make(R"("looping": true, "duration": 0.5, "rate": 10, "bursts": [{"time": 0.2}],
                                     "lifetime": [8, 9])");
    RunSeconds(2.05f);
    system.Stop();
    RunSeconds(1);
    // Ten a second give 20 particles, and the bursts at 0.2, 0.7, 1.2 and 1.7 seconds add 4.
    // Lifetimes of at least 8 seconds keep them all alive, and the second after Stop adds none.
    EXPECT_EQ(system.Particles().size(), 24u);
    EXPECT_EQ(dice.Next(), Dice().Next());

    system.GetNode().SetActive(false);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleTest, EmitsOnDemandUpToItsLimitInOneDrawCall) {
    Instantiate(R"({"Camera": {}})");
    ParticleSystem& system = Make(R"("playOnEnable": false, "maxParticles": 8)");
    RunFrames();
    // A system without particles costs no draw call.
    EXPECT_EQ(GetRenderer().DrawCalls(), 0);
    system.Emit(100);
    RunFrames();
    EXPECT_EQ(system.Particles().size(), 8u);
    EXPECT_EQ(GetRenderer().DrawCalls(), 1);
}

TEST_F(ParticleTest, ATrailStaysAlongTheWayItsNodeTook) {
    ParticleSystem& system = Make(R"("looping": true, "worldSpace": true, "rateOverDistance": 1)");
    RunFrames();
    system.GetNode().SetPosition({4, 0, 0});
    RunFrames(2);
    ASSERT_EQ(system.Particles().size(), 4u);
    // Moving 4 units at one particle per unit gives 4, spread along the way. Emitted at the node's
    // new place, they would all be at x = 4.
    EXPECT_FLOAT_EQ(system.Particles().back().position.x, 1);

    system.GetNode().SetPosition({50, 0, 0});
    // Clear must also forget the distance just moved, or the next frame would fill the jump from 4
    // to 50 with particles.
    system.Clear();
    RunFrames();
    EXPECT_TRUE(system.Particles().empty());
}

TEST_F(ParticleTest, AnAttractorGetsEveryParticleEvenInSlowFrames) {
    for (const double frameSeconds : {1 / 60.0, 0.25}) {
        ParticleSystem& system = Make(R"("bursts": [{"minCount": 7}], "lifetime": [0.8, 1.2], "speed": 3)");
        auto& attractor = *Instantiate(R"({"position": [20, 0, 0], "ParticleAttractor": {}})").Get<ParticleAttractor>();
        attractor.AddSystem(&system);
        int arrivals = 0;
        attractor.Attracted().Connect(&attractor, [&] { ++arrivals; });
        float farthest = 0;
        while (system.IsPlaying()) {
            // The clock is advanced by hand because the frame length is what varies. At 0.25
            // seconds a particle lives for only a few frames.
            devices.clock.Advance(frameSeconds);
            world->RunFrame();
            for (const Particle& particle : system.Particles())
                farthest = std::max(farthest, particle.position.x);
        }
        EXPECT_EQ(arrivals, 7);
        // Speed 3 over at most 1.2 seconds covers only 3.6 units, so getting past 15 takes the
        // attractor's pull.
        EXPECT_GT(farthest, 15);
    }
}

} // namespace
