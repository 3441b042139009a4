/*
 * Declares the library variant whose pooling calls throw and whose three indexes can be written to
 * the log.
 */
#pragma once

#include "framework/base_behaviour_library.h"

namespace MorvaneFramework {

// The library of the game's scenes. It keeps no pools.
class StandardBehaviourLibrary : public BaseBehaviourLibrary {
public:
    using BaseBehaviourLibrary::BaseBehaviourLibrary;

    void Pool(engine::Ref<CustomBehaviour> behaviour) override;
    void LogIdLookup() const override;
    void LogLookup() const override;
    void LogGOLookup() const override;
    // Replaces the whole list instead of merging into it, and rebuilds the indexes from the new
    // one.
    void SetBehaviours(Behaviours replacement) override;

    void OnCreate() override;

protected:
    TypeLookUp& GetIdLookUp(std::int32_t objBt) override;
    engine::Ref<engine::Component> TakePooled(const std::type_info& exactClass) override;
};

}  // namespace MorvaneFramework
