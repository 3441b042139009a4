#pragma once

#include <typeindex>

#include "framework/base_behaviour_library.h"
#include "framework/performance_pool.h"

namespace MorvaneFramework {

// Whether a behaviour leaves the library's indexes while it lies in a pool, or is still found by queries.
enum class ExecutionMode { MANAGED_REFERENCES = 0, UNMANAGED_REFERENCES = 1 };

// A scene library that also keeps deactivated behaviours for reuse, in one pool for each exact class.
class PooledBehaviourLibrary : public BaseBehaviourLibrary {
public:
    static constexpr int Managed = 0, UnManaged = 1;
    static constexpr int UnPooled = 0, Pooled = 1;

    using BaseBehaviourLibrary::BaseBehaviourLibrary;

    ExecutionMode executionMode = ExecutionMode::MANAGED_REFERENCES;

    // Puts executionMode into effect.
    void SetExecutionMode() {
        modeFlag = executionMode == ExecutionMode::MANAGED_REFERENCES ? Managed : UnManaged;
    }
    void Pool(engine::Ref<CustomBehaviour> behaviour) override;
    void CleanReferencesExplicitlyOf(CustomBehaviour& behaviour) override;
    void SetBehaviours(Behaviours replacement) override { behaviours = std::move(replacement); }
    void PurgeLibrary() override;
    void LogIdLookup() const override {}
    void LogLookup() const override {}
    void LogGOLookup() const override;

    void OnCreate() override;

protected:
    TypeLookUp& GetIdLookUp(std::int32_t objBt) override;
    engine::Ref<engine::Component> TakePooled(const std::type_info& exactClass) override;

private:
    int modeFlag = Managed;
    std::map<std::type_index, PerformancePool<CustomBehaviour>> _pool;
};

}  // namespace MorvaneFramework
