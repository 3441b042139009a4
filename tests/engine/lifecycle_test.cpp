/*
 * Checks when component hooks, tasks, events and waits run, and what happens to them when their
 * owner goes away in the middle. Most tests let a Probe write its hooks into a Trace, step the
 * runtime by frames and compare the whole list, so a hook that is missing, doubled or out of order
 * fails them. Tasks are coroutines started on a probe and resumed by the frames that follow.
 */
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/stage_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;
using LifecycleTest = StageTest;

// Writes a line of name and event into a trace that the test owns. The trace is held by reference
// and dies with the test body, before the fixture's runtime. That works because a runtime that is
// destroyed calls no hooks, as the last test here checks.
class Probe : public Component {
public:
    Probe(Trace& trace, std::string name, ExecutionOrder order = ExecutionOrder::Default)
        : _trace(trace), _name(std::move(name)), _order(order) {}

    // Runs in place of a note when the component is enabled. It may stay empty, and can be set
    // after Add as long as the node is not enabled yet.
    Action onEnable;

    void Note(const std::string& what) { _trace.push_back(_name + " " + what); }
    ExecutionOrder GetExecutionOrder() const override { return _order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        if (onEnable)
            onEnable();
    }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

    // The arguments are taken by value because the coroutine outlives the call: they are kept in
    // its frame, where a reference to a temporary would dangle after the first wait.
    Task NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
    // The action may end this very task. The code up to the next wait still runs, so "went on" is
    // noted, but "resumed" must not follow if the task was ended.
    Task Do(Action action) {
        co_await NextFrame();
        action();
        Note("went on");
        co_await NextFrame();
        Note("resumed");
    }
    // Waits once for a task that it starts itself and once for one that is already running,
    // through its handle.
    Task Chain(TaskHandle other) {
        co_await NoteAfter(NextFrame(), "inner");
        co_await other;
        Note("outer");
    }

private:
    Trace& _trace;
    std::string _name;
    ExecutionOrder _order;
};

TEST_F(LifecycleTest, ASceneIsCreatedByOrderThenAnnouncedThenStarted) {
    Trace trace;
    Scenes::Register("First", [&](Node& scene) {
        scene.AddChild("A").Add<Probe>(trace, "view");
        scene.AddChild("B").SetActive(false).Add<Probe>(trace, "hidden");
        // Added last but created first, since its execution order ranks before the default one.
        Probe& service = scene.AddChild("C").Add<Probe>(trace, "service", ExecutionOrder::Services);
        // Set after Add, which is early enough because the hooks run only when the whole scene has
        // been built.
        service.onEnable = [&service] { Scenes::KeepAlive(service.GetNode()); };
    });
    Scenes::Register("Second", [](Node&) {});
    Scenes::OnLoaded().Subscribe([&](const std::string& name) { trace.push_back(name); });

    Scenes::Load("First");
    Frames();
    EXPECT_THAT(std::exchange(trace, {}),
                ElementsAre("service create", "view create", "First", "service start", "view start"));

    Scenes::Load("Second");
    Frames();
    runtime.Pause();
    runtime.Resume();
    // The service was kept alive, so only the view is torn down, before the new scene is
    // announced. The hidden probe was never created and so has nothing to undo.
    EXPECT_THAT(trace, ElementsAre("view disable", "view destroy", "Second", "service blur", "service pause",
                                   "service resume", "service focus"));
    EXPECT_THROW(Scenes::Load("Third"), std::invalid_argument);
}

TEST_F(LifecycleTest, ATaskMayEndItselfInAnyWay) {
    const std::function<void(Probe&)> ways[] = {[](Probe& probe) { probe.GetNode().GetParent()->Destroy(); },
                                                [](Probe& probe) { probe.DestroyComponent(); },
                                                [](Probe& probe) { probe.GetNode().SetActive(false); },
                                                [](Probe& probe) { probe.StopAllTasks(); }};
    for (const auto& way : ways) {
        Trace trace;
        Probe& probe = root.AddChild("Parent").AddChild("Child").Add<Probe>(trace, "p");
        const TaskHandle task = probe.StartTask(probe.Do([&] { way(probe); }));
        Frames(3);
        // This being the last note also means that the hooks set off by the action ran inside it,
        // not after it.
        EXPECT_EQ(trace.back(), "p went on");
        EXPECT_FALSE(task.IsRunning());
    }
}

TEST_F(LifecycleTest, ANodeMayBeDeactivatedInsideItsOwnHook) {
    Trace trace;
    // Inactive at first, so that both probes are in place before the first hook runs.
    Node& node = root.AddChild("Node").SetActive(false);
    node.Add<Probe>(trace, "first").onEnable = [&] { node.SetActive(false); };
    node.Add<Probe>(trace, "second");
    node.SetActive(true);
    Frames();
    // The second probe is not even created, as the node was off again before its turn came.
    EXPECT_THAT(trace, ElementsAre("first create", "first disable"));
}

TEST_F(LifecycleTest, HandlesAndListenersOutliveTheirOwner) {
    Trace trace;
    const Ref<Probe> gone = root.AddChild("Gone").Add<Probe>(trace, "gone");
    Probe& stays = root.AddChild("Stays").Add<Probe>(trace, "stays");
    Event<const std::string&> event;
    event.Subscribe(Bind(*gone, &Probe::Note));
    event.Subscribe(Bind(stays, &Probe::Note));
    event.Subscribe(Bind(stays, &Probe::Note));
    // The same listener was added twice and one is removed, so a single "stays heard" remains. A
    // newly made Bind is enough to find it, as it is compared by its target and method.
    event.Unsubscribe(Bind(stays, &Probe::Note));
    const Action bound = Bind(*gone, &Probe::Note, "bound");

    gone->GetNode().Destroy();
    EXPECT_FALSE(gone);
    Frames();
    trace.clear();
    event.Raise("heard");
    bound();
    EXPECT_THAT(trace, ElementsAre("stays heard"));
    // A Ref to a destroyed component turns false, and using it throws instead of reaching freed
    // memory.
    EXPECT_THROW(gone->Note(""), std::logic_error);
}

TEST_F(LifecycleTest, AFailureEndsOnlyItsOwnTask) {
    Trace trace;
    Probe& probe = root.AddChild("Panel").AddChild("Button").Add<Probe>(trace, "p");
    probe.StartTask(probe.Do([] { throw std::runtime_error("boom"); }));
    probe.StartTask(probe.NoteAfter(Seconds(0.1), "fine"));
    Frames(10);
    EXPECT_EQ(trace.back(), "p fine");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Panel/Button"), HasSubstr("boom"))));
}

TEST_F(LifecycleTest, WaitsFollowTheirOwnClocks) {
    Trace trace;
    Probe& probe = root.AddChild("Node").Add<Probe>(trace, "p");
    Frames();
    trace.clear();
    // At half speed a scaled second takes 120 frames of a sixtieth and a real second takes 60. So
    // nothing but the chain's inner wait is done at frame 59, "real" comes at 60 and "scaled" at
    // 120, with the waiting chain going on in the same frame.
    Time::SetScale(0.5f);
    const TaskHandle scaled = probe.StartTask(probe.NoteAfter(Seconds(1), "scaled"));
    probe.StartTask(probe.NoteAfter(RealSeconds(1), "real"));
    probe.StartTask(probe.Chain(scaled));

    Frames(59);
    EXPECT_THAT(trace, ElementsAre("p inner"));
    Frames();
    EXPECT_THAT(trace, ElementsAre("p inner", "p real"));
    Frames(60);
    EXPECT_THAT(trace, ElementsAre("p inner", "p real", "p scaled", "p outer"));
}

TEST_F(LifecycleTest, AppsShareNothingAndAKillRunsNoHook) {
    static AppLocal<int> count;
    *count = 7;
    // The first draw of this runtime. The other one below must give the same number, which it
    // could not if they shared one generator.
    const int firstDraw = Random::Int(0, 1 << 30);
    Trace trace;
    {
        Runtime other;
        // Makes the other runtime the current one until the block ends. Declared after it, so the
        // scope closes first and the fixture's runtime is current again.
        const Runtime::Scope otherScope(other);
        EXPECT_EQ(*count, 0);
        EXPECT_EQ(Random::Int(0, 1 << 30), firstDraw);
        Probe& probe = other.GetRoot().AddChild("Node").Add<Probe>(trace, "p");
        probe.StartTask(probe.NoteAfter(Seconds(5), "late"));
        // One step is enough to start the probe, and leaves its task waiting when the runtime is
        // destroyed.
        other.Step(0.1);
    }
    EXPECT_THAT(trace, ElementsAre("p create", "p start"));
    EXPECT_EQ(*count, 7);
}

}  // namespace
}  // namespace engine
