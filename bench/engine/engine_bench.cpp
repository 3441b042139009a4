/*
 * Measures what it costs to find an object through a library, and to step a frame of a scene with
 * some 2,000 nodes. BuildStillScene fills the scene and scans it, and StillScene loads it by name,
 * then takes one step and one draw request. That first round happens before any timed loop starts,
 * so the benchmarks measure a scene that is already up.
 */
#include <benchmark/benchmark.h>

#include "engine/core/runtime.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "framework/custom_behaviour.h"
#include "framework/root_library.h"
#include "framework/standard_behaviour_library.h"

namespace {

using namespace engine;
using namespace MorvaneFramework;

struct IWanted {
    virtual ~IWanted() = default;
};
struct Wanted : CustomBehaviour, IWanted {};
struct Sleeper : CustomBehaviour {
    void OnStart() override { StartTask(Sleep()); }
    // The wait outlasts any run, so all 500 tasks stay pending and each measured step has them to
    // deal with.
    Task Sleep() { co_await Seconds(1e12); }
};

// 500 rows of four nodes, each row with a button, two pictures, a text and a waiting task.
void BuildStillScene(Node& scene) {
    scene.AddChild("Root").Add<RootLibrary>();
    auto& library = scene.AddChild("Library").Add<StandardBehaviourLibrary>(SceneId{"Still"});
    Node& list = scene.AddChild("List").Fill().Add<Column>().GetNode();
    for (int i = 0; i < 500; ++i) {
        Node& row = list.AddChild("Row").Size(kFill, 100).Add<Row>().GetNode();
        row.Add<Button>();
        row.Add<Sleeper>();
        row.AddChild("Coin").Size(80).Add<Image>("icons/coin");
        row.AddChild("Gem").Size(80).Add<Image>("icons/gem");
        row.AddChild("Name").Size(kFit, kFit).Add<Text>(std::to_string(i));
    }
    scene.Add<Wanted>();
    // Comes last, when the tree is complete and Wanted, the object that the look-ups ask for, is
    // already in it.
    library.Scan(scene);
}

struct StillScene {
    StillScene() {
        Scenes::Register("Still", BuildStillScene);
        Scenes::Load("Still");
        runtime.Step(0);
        runtime.TakeDrawRequest();
    }

    Runtime runtime;
    // Built from runtime, so it must be declared after it: members are made in this order and
    // destroyed in reverse, and both exist before the constructor's body loads the scene.
    Runtime::Scope scope{runtime};
};

void LibraryLookUp(benchmark::State& state) {
    const StillScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(CustomBehaviour::FindObjFromLibrary<IWanted>());
}
BENCHMARK(LibraryLookUp);

void OtherLibraryLookUp(benchmark::State& state) {
    const StillScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(CustomBehaviour::FindObjFromOtherSceneLibrary<IWanted>("Still"));
}
BENCHMARK(OtherLibraryLookUp);

void StillFrameOf2000Nodes(benchmark::State& state) {
    StillScene scene;
    int drawn = 0;
    for (auto _ : state) {
        scene.runtime.Step(1.0 / 60);
        // Adds up over all iterations, so the counter is a total and not a share of the frames.
        drawn += scene.runtime.TakeDrawRequest();
    }
    state.counters["frames_drawn"] = drawn;
}
BENCHMARK(StillFrameOf2000Nodes);

}  // namespace
