/*
 * Adds reuse to a scene library. Pool switches a behaviour's node off and files it under its exact
 * class, and TakePooled hands back the last one filed, switched on again. The poolState of a
 * behaviour records which side it is on, while modeFlag decides whether the base library's indexes
 * forget it in between.
 */
#include "framework/pooled_behaviour_library.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "framework/custom_behaviour.h"

namespace MorvaneFramework {

void PooledBehaviourLibrary::OnCreate() {
    RegisterInRoot();
    SyncLibrary(behaviours);
    // A later change of executionMode has no effect until this is called again.
    SetExecutionMode();
}

void PooledBehaviourLibrary::Pool(engine::Ref<CustomBehaviour> behaviour) {
    if (!behaviour)
        throw std::invalid_argument("Trying to pool null element is not allowed!");
    // Lying in the pool twice, it would be handed to two takers.
    if (std::exchange(behaviour->poolState, Pooled) == Pooled)
        return;
    CustomBehaviour& pooled = *behaviour;
    pooled.GetNode().SetActive(false);
    _pool[typeid(pooled)].Pool(behaviour);
    // The base version is named outright, because the override here would also take the behaviour
    // out of the pool it has just entered.
    if (modeFlag == Managed)
        BaseBehaviourLibrary::CleanReferencesExplicitlyOf(pooled);
    pooled.OnPooled();
}

engine::Ref<engine::Component> PooledBehaviourLibrary::TakePooled(const std::type_info& exactClass) {
    // A class that was never pooled gets an empty pool here, so taking from it ends in the warning
    // and null.
    PerformancePool<CustomBehaviour>& pool = _pool[exactClass];
    engine::Ref<CustomBehaviour> behaviour;
    // One that was destroyed since the last purge is passed over.
    while (!behaviour && pool.GetObjectCount() > 0)
        behaviour = pool.GetPooled();
    if (!behaviour) {
        engine::Log::Warning(
            fmt::format("Pool of  type {0} is empty, Make sure you pool elements before de-pooling elements",
                        engine::GetTypeName(exactClass)));
        return nullptr;
    }
    behaviour->poolState = UnPooled;
    behaviour->GetNode().SetActive(true);
    if (modeFlag == Managed)
        AddBehaviour(*behaviour);
    return behaviour;
}

void PooledBehaviourLibrary::CleanReferencesExplicitlyOf(CustomBehaviour& behaviour) {
    BaseBehaviourLibrary::CleanReferencesExplicitlyOf(behaviour);
    if (const auto pool = _pool.find(typeid(behaviour)); pool != _pool.end())
        pool->second.CleanSpecificRefOf(behaviour);
    // Left at Pooled, the state would make the next Pool call return without doing anything.
    behaviour.poolState = UnPooled;
}

void PooledBehaviourLibrary::PurgeLibrary() {
    BaseBehaviourLibrary::PurgeLibrary();
    for (auto& [type, pool] : _pool)
        pool.CleanNullReferences();
    engine::Log::Info("Purged");
}

TypeLookUp& PooledBehaviourLibrary::GetIdLookUp(std::int32_t objBt) {
    // This only logs; for an unknown id it is at() below that throws.
    if (!_idLookup.contains(objBt))
        engine::Log::Error(DescribeMissingId(objBt));
    return _idLookup.at(objBt);
}

void PooledBehaviourLibrary::LogGOLookup() const {
    throw std::logic_error("LogGOLookup is not implemented");
}

}  // namespace MorvaneFramework
