/*
 * Exercises the framework's object library, pool, component search and saved variables on a sample
 * car, and logs what each one does. The steps share the sportsCar member: spawning or taking from
 * the pool fills it, and registering, changing the id, unregistering and destroying work on what
 * it holds. The lookups ask once by class and once by interface, so the two log lines can be
 * compared. The timing methods log totals over itr rounds, not the cost of one.
 */
#include "samples/car.h"

#include <fmt/format.h>
#include <chrono>

namespace MorvaneFramework::Samples {

using namespace engine;

namespace {

template <class T>
void LogFound(const char* label, const Ref<T>& found) {
    // An interface reference offers no node or id here, so the cast reaches the behaviour behind
    // it. A lookup that found nothing is logged as "none" with the id None.
    const Ref<CustomBehaviour> behaviour = found.template As<CustomBehaviour>();
    Log::Info(fmt::format("{0} : {1} -- {2}", label, behaviour ? behaviour->GetNode().GetName() : "none",
                          behaviour ? behaviour->id.objBt : ComponentId::None));
}

void LogFound(const Ref<Car>& byClass, const Ref<ICar>& byInterface) {
    LogFound("Class", byClass);
    LogFound("Interface", byInterface);
}

double MeasureMillis(const Action& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Logs the lookup on both sides of the step, so that the difference between the two dumps is what
// the step changed.
void Car::WithDumps(const Action& step) {
    GetMl()->LogLookup();
    step();
    GetMl()->LogLookup();
}

void Car::SpawnSportsCar() {
    WithDumps([&] { sportsCar = Instantiate(sportsCarTemplate); });
}

// Dereferences the member, so SpawnSportsCar has to have filled it first.
void Car::RegisterSportsCar() {
    WithDumps([&] { CacheReference(*sportsCar); });
}

void Car::ReidentifySportsCar() {
    WithDumps([&] { sportsCar->SetId(sportsCarId); });
}

void Car::UnregisterSportsCar() {
    WithDumps([&] { DeCacheReference(*sportsCar); });
}

void Car::DestroySportsCar() {
    WithDumps([&] { Destroy(sportsCar.Get()); });
}

void Car::FindByType() const {
    LogFound(FindObjectFromLibrary<SportsCar>(), FindObjectFromLibrary<ICar>());
}

// Looks for the id that ReidentifySportsCar assigns.
void Car::FindById() const {
    LogFound(FindObjectFromLibraryById<Car>(sportsCarId), FindObjectFromLibraryById<ICar>(sportsCarId));
}

void Car::FindOnSceneObject() const {
    LogFound(GetComponentFromMySceneObject<Car>(), GetComponentFromMySceneObject<ICar>());
}

void Car::FindInOtherLibrary() const {
    LogFound(FindObjectFromOtherSceneLibrary<Car>(SceneIDs::Scene1),
             FindObjectFromOtherSceneLibrary<ICar>(SceneIDs::Scene1));
}

void Car::PoolSportsCar() {
    // The exchange empties the member as the car is handed over, so this object keeps no reference
    // to a pooled car.
    Pool(std::exchange(sportsCar, nullptr));
}

void Car::TakeSportsCarBack() {
    sportsCar = GetPooled<SportsCar>();
    LogFound("Class", sportsCar);
}

void Car::TimePooling() {
    std::vector<Ref<SportsCar>> cars;
    // The cars are made before any clock starts, so the cost of Instantiate stays out of both
    // figures. An itr of zero or less makes none.
    while (std::ssize(cars) < itr)
        cars.emplace_back(Instantiate(sportsCarTemplate));
    const double putting = MeasureMillis([&] {
        for (const Ref<SportsCar>& car : cars)
            Pool(car);
    });
    const double taking = MeasureMillis([&] {
        // Draws on the pool that the loop above has just filled, so putting has to be timed before
        // taking.
        for (Ref<SportsCar>& car : cars)
            car = GetPooled<SportsCar>();
    });
    Log::Info(fmt::format("Destory {0} - ", putting) + fmt::format(" Instantiate {0} {1}", taking, itr));
    for (const Ref<SportsCar>& car : cars)
        Destroy(car.Get());
}

void Car::TimeComponentSearch() const {
    const auto time = [&](const Action& search) {
        // The loop sits inside the measured step, so the clock is read twice for all itr searches
        // and its own cost hardly shows.
        return MeasureMillis([&] {
            for (int i = 0; i < itr; ++i)
                search();
        });
    };
    const double traditional = time([&] { GetNode().Get<ICar>(); });
    const double custom = time([&] { GetComponentFromMySceneObject<ICar>(); });
    Log::Info(fmt::format("Traditional {0} - ", traditional) + " Custom " + fmt::to_string(custom));
}

void Car::SaveVariables() {
    savedInt.SetValue(2);
    savedFloat.SetValue(2.5f);
    savedText.SetValue("Roadster");
    // The record shares its key with the text, and replaces it.
    savedData.SetValue({180, "Roadster"});
}

void Car::LoadVariables() const {
    // One read serves both fields, so the name and speed logged come from the same record.
    const CarData data = savedData.GetValue();
    Log::Info(fmt::format("{} {} {} {} {}", savedInt.GetValue(), savedFloat.GetValue(), savedText.GetValue(),
                          data.name, data.speed));
}

}  // namespace MorvaneFramework::Samples
