#pragma once

#include "framework/i_library.h"

namespace MorvaneFramework {

// Maps library ids to libraries, for the whole run.
class RootLibrary : public engine::Component {
public:
    static engine::Ref<RootLibrary> GetInstance();

    // Throws for an id that nothing is registered under.
    ILibrary& GetSceneLibraryById(std::string_view libraryId) const;
    // Throws for an id that is taken.
    void AddSceneLibrary(ILibrary& library);
    void RemoveFromLibrary(const SceneId& sceneId);

    engine::ExecutionOrder GetExecutionOrder() const override { return engine::ExecutionOrder::RootLibrary; }
    void OnCreate() override;

private:
    // There are three at most, which a scan finds sooner than a hash.
    std::vector<std::pair<std::string, engine::Ref<ILibrary>>> _libLookUp;
};

}  // namespace MorvaneFramework
