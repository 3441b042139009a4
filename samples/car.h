#pragma once

#include "core/persistant_variable.h"
#include "framework/custom_behaviour.h"

namespace MorvaneFramework::Samples {

struct SceneIDs {
    static constexpr const char* Scene1 = "Scene1";
};

class ICar {
public:
    virtual ~ICar() = default;
};

struct CarData {
    float speed = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(CarData, (), (speed, name))

class SportsCar;

// A tour of the framework: each operation tries one of its calls and logs what came of it.
class Car : public CustomBehaviour, public ICar {
public:
    engine::Template<SportsCar> sportsCarTemplate;
    // The car that the operations work on.
    engine::Ref<SportsCar> sportsCar;
    ComponentId sportsCarId;
    // How often a timing repeats its step.
    int itr = 1000;

    PersistantVariable<int> savedInt{"Test1", 34};
    PersistantVariable<float> savedFloat{"Test2"};
    PersistantVariable<std::string> savedText{"Test3"};
    PersistantVariable<CarData> savedData{"Test3", CarData{.name = "Some"}};

    // Each of these dumps the type index before and after.
    void SpawnSportsCar();
    void RegisterSportsCar();
    void ReidentifySportsCar();
    void UnregisterSportsCar();
    void DestroySportsCar();

    void FindByType() const;
    void FindById() const;
    void FindOnSceneObject() const;
    void FindInOtherLibrary() const;

    // These need a PooledBehaviourLibrary.
    void PoolSportsCar();
    void TakeSportsCarBack();
    void TimePooling();

    void TimeComponentSearch() const;
    void SaveVariables();
    void LoadVariables() const;

private:
    static void WithDumps(const engine::Action& step);
};

class SportsCar : public Car {};

class Truck : public CustomBehaviour {};

}  // namespace MorvaneFramework::Samples
