/*
 * Puts sample cars into a library's pool and takes them out again, with managed and with unmanaged
 * references, and checks what can be found meanwhile. Load registers and loads a scene whose
 * builder sets the shared car, and Spawn and the tests work through that car, so Load has to come
 * first.
 */
#include "engine/core/scenes.h"
#include "engine/stage_test.h"
#include "framework/pooled_behaviour_library.h"
#include "framework/root_library.h"
#include "samples/car.h"
#include "samples/move_timer_view.h"

namespace MorvaneFramework::Samples {

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PoolingTest : public StageTest {
protected:
    void Load(ExecutionMode mode) {
        Scenes::Register(SceneIDs::Scene1, [this, mode](Node& scene) {
            scene.AddChild("Root").Add<RootLibrary>();
            auto& library = scene.AddChild("Library").Add<PooledBehaviourLibrary>(SceneId{SceneIDs::Scene1});
            // The mode is set before the scan, and the scan comes last, when the Car is already in
            // the scene.
            library.executionMode = mode;
            car = scene.AddChild("Car").Add<Car>();
            car->sportsCarTemplate = [](Node & parent) -> auto& {
                return parent.AddChild("Sports").Add<SportsCar>();
            };
            library.Scan(scene);
        });
        Scenes::Load(SceneIDs::Scene1);
        Frames();
    }
    Ref<SportsCar> Spawn() { return car->Instantiate(car->sportsCarTemplate); }

    Ref<Car> car;
};

TEST_F(PoolingTest, ManagedBehavioursLeaveTheIndexesAndComeBackLastInFirstOut) {
    Load(ExecutionMode::MANAGED_REFERENCES);
    const Ref<SportsCar> first = Spawn(), second = Spawn(), destroyed = Spawn();
    // The second car is pooled twice but must be stored once: the takes below yield second, then
    // first, then nothing. A stored repeat would give second again in place of first.
    for (const auto& pooled : {first, second, second, destroyed})
        car->Pool(pooled);
    EXPECT_FALSE(car->FindObjectFromLibrary<SportsCar>());
    EXPECT_FALSE(first->GetNode().IsActiveSelf());
    // Asking for ICar yields nothing while SportsCars are waiting; the takes below have to name
    // SportsCar.
    EXPECT_FALSE(car->GetPooled<ICar>());

    // Destroyed while pooled, and last in, it would be the first out; the pool must skip it.
    destroyed->GetNode().Destroy();
    EXPECT_EQ(car->GetPooled<SportsCar>(), second);
    EXPECT_EQ(car->GetPooled<SportsCar>(), first);
    EXPECT_FALSE(car->GetPooled<SportsCar>());
    EXPECT_TRUE(first->GetNode().IsActiveSelf());
    EXPECT_EQ(car->FindObjectFromLibrary<SportsCar>(), second);
    // A reference to a destroyed behaviour counts as null here.
    EXPECT_THAT([&] { car->Pool(destroyed); }, ThrowsMessage<std::exception>(HasSubstr("pool null element")));
}

TEST_F(PoolingTest, UnmanagedBehavioursAreFoundWhilePooled) {
    Load(ExecutionMode::UNMANAGED_REFERENCES);
    const Ref<SportsCar> pooled = Spawn();
    car->Pool(pooled);
    // Unlike in the managed mode, pooling does not hide the car from a search.
    EXPECT_EQ(car->FindObjectFromLibrary<SportsCar>(), pooled);

    // Once its reference is dropped from the cache, the pool no longer hands the car out either.
    CustomBehaviour::DeCacheReference(*pooled);
    EXPECT_FALSE(car->GetPooled<SportsCar>());
    // A lookup by an unknown id both throws and logs an error, which is taken below.
    EXPECT_THROW(car->FindObjectFromLibraryById<Car>(ComponentId::Of("Red")), std::out_of_range);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No component of id 746323439")));
}

TEST_F(PoolingTest, TheSampleTourRunsAndLeavesNothingBehind) {
    Load(ExecutionMode::MANAGED_REFERENCES);
    car->sportsCarId = ComponentId::Of("Fast");
    car->itr = 10;
    // The order matters, as each step uses the state that the last one left: the car is spawned
    // before it is unregistered, and pooled before it is taken back.
    for (auto step :
         {&Car::SpawnSportsCar, &Car::UnregisterSportsCar, &Car::RegisterSportsCar, &Car::ReidentifySportsCar,
          &Car::PoolSportsCar, &Car::TakeSportsCarBack, &Car::TimePooling})
        (*car.*step)();
    for (auto query : {&Car::FindByType, &Car::FindById, &Car::FindOnSceneObject, &Car::FindInOtherLibrary,
                       &Car::TimeComponentSearch})
        (*car.*query)();
    // After all the steps the car must still be indexed, under the id it has now.
    EXPECT_EQ(car->FindObjectFromLibraryById<SportsCar>(car->sportsCarId), car->sportsCar);
    car->DestroySportsCar();
    EXPECT_FALSE(car->FindObjectFromLibrary<SportsCar>());
}

}  // namespace

}  // namespace MorvaneFramework::Samples
