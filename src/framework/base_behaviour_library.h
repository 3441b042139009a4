#pragma once

#include <map>

#include "framework/i_library.h"

namespace MorvaneFramework {

class RootLibrary;

// The three indexes that every kind of library keeps: by type, by node and by id.
class BaseBehaviourLibrary : public engine::Component, public ILibrary {
public:
    explicit BaseBehaviourLibrary(SceneId sceneId) : _sceneId(std::move(sceneId)) {}

    // The scene's behaviours, which the library indexes when it is created.
    Behaviours behaviours;
    // Fills `behaviours` from a scene that has been built, inactive nodes included.
    void Scan(const engine::Node& scene);

    const SceneId& GetSceneId() const override { return _sceneId; }
    void AddBehaviour(CustomBehaviour& behaviour) override;
    void CleanReferencesExplicitlyOf(CustomBehaviour& behaviour) override;
    void SetComponentId(CustomBehaviour& behaviour, const ComponentId& id) override;
    void SyncLibrary(const Behaviours& added) override;
    const Behaviours& GetBehaviourSyncData() const override { return behaviours; }
    void PurgeLibrary() override;

    engine::ExecutionOrder GetExecutionOrder() const override { return engine::ExecutionOrder::Libraries; }
    void OnDestroy() override;

protected:
    void RegisterInRoot();
    static std::string DescribeMissingId(std::int32_t objBt);

    TypeLookUp& GetTypeLookUp() override { return _typeLookUp; }
    TypeLookUp& GetSceneObjectLookUp(int instanceId) override;
    bool HasSceneObject(int instanceId) const override { return _goLookup.contains(instanceId); }
    ILibrary& GetOtherLibrary(std::string_view libraryId) override;

    TypeLookUp _typeLookUp;
    std::map<std::int32_t, TypeLookUp> _idLookup;
    std::map<int, TypeLookUp> _goLookup;

private:
    void AddToNodeAndIdIndexes(CustomBehaviour& behaviour);

    SceneId _sceneId;
    // Empty until this library has registered.
    engine::Ref<RootLibrary> _rootLibrary;
};

}  // namespace MorvaneFramework
