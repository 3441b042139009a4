/*
 * Holds each app's scene builders and swaps the active scene between frames. Load only notes a
 * name; FinishLoading, which Runtime::Step calls ahead of input and updates, destroys the old
 * scene and builds the new one. The state belongs to the current app.
 */
#include "engine/core/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/core/node.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

struct SceneState {
    std::map<std::string, SceneBuilder> builders;
    std::string activeName;
    // Also the loading flag: empty while no load is waiting.
    std::string nextName;
    Ref<Node> active;
    Ref<Node> kept;
    Event<const std::string&> onLoaded;
};

AppLocal<SceneState> state;

}  // namespace

void Scenes::Register(std::string name, SceneBuilder builder) {
    state->builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(const std::string& name) {
    if (!state->builders.contains(name))
        throw std::invalid_argument("There is no scene named " + name);
    // A second call before the next frame replaces the first.
    state->nextName = name;
}

bool Scenes::IsLoading() {
    return !state->nextName.empty();
}

const std::string& Scenes::GetActiveName() {
    return state->activeName;
}

Node& Scenes::GetActiveRoot() {
    return *state->active;
}

void Scenes::KeepAlive(Node& node) {
    if (!state->kept)
        state->kept = node.GetRuntime().GetRoot().AddChild("Kept").Fill();
    node.SetParent(*state->kept);
}

Event<const std::string&>& Scenes::OnLoaded() {
    return state->onLoaded;
}

void Scenes::FinishLoading() {
    if (!IsLoading())
        return;
    // Taken out before the builder runs, so a Load made while building is kept for the next frame.
    const std::string name = std::exchange(state->nextName, "");
    if (state->active)
        state->active->Destroy();

    Node& scene = Runtime::Current().GetRoot().AddChild(name).Fill().SetActive(false);
    // First among its siblings, so that the kept nodes stay above it.
    scene.SetSiblingIndex(0);
    state->active = scene;
    state->activeName = name;
    RunContained(&scene, [&] { state->builders.at(name)(scene); });
    scene.SetActive(true);
    state->onLoaded.Raise(name);
}

Vec2 GetCanvasSize() {
    return Runtime::Current().GetRoot().GetSize();
}

}  // namespace engine
