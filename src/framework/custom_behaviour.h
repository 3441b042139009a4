#pragma once

#include "engine/core/app_local.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "framework/i_library.h"

namespace MorvaneFramework {

// Where Instantiate puts a new subtree: under `parent` or else in the active scene, and at a world position
// and rotation if one is given.
struct Place {
    engine::Node* parent = nullptr;
    std::optional<engine::Vec2> position;
    float rotation = 0;
    // The subtree's own position is taken as a world position.
    bool worldPositionStays = false;

    Place() = default;
    Place(engine::Node& under, bool stays = false) : parent(&under), worldPositionStays(stays) {}
    Place(engine::Vec2 at, float degrees) : position(at), rotation(degrees) {}
    Place(engine::Vec2 at, float degrees, engine::Node& under)
        : parent(&under), position(at), rotation(degrees) {}
};

// The base of the game's behaviours, which find each other through libraries and never search a scene.
// A query gives an empty Ref or a false list when nothing of the type is registered.
class CustomBehaviour : public engine::Component {
public:
    // A scene sets it while wiring; afterwards it changes through SetId.
    ComponentId id;
    // 1 while the behaviour lies in a pool.
    int poolState = 0;

    template <class T>
    engine::Ref<T> FindObjectFromLibrary() const {
        return Library().GetBehaviourFromLibrary<T>();
    }
    template <class T>
    BehaviourList<T> FindObjectsFromLibrary() const {
        return Library().GetBehavioursFromLibrary<T>();
    }
    template <class T>
    engine::Ref<T> FindObjectFromLibraryById(const ComponentId& wanted) const {
        return Library().GetBehaviourFromLibraryById<T>(wanted.objBt);
    }
    template <class T>
    engine::Ref<T> FindObjectFromOtherSceneLibrary(std::string_view libraryId) const {
        return Library().GetComponentFromOtherSceneLibrary<T>(libraryId);
    }
    template <class T>
    engine::Ref<T> FindObjectFromOtherSceneLibraryById(const ComponentId& wanted,
                                                       std::string_view libraryId) const {
        return Library().GetComponentFromOtherSceneLibraryById<T>(wanted, libraryId);
    }
    template <class T>
    BehaviourList<T> FindObjectsFromOtherSceneLibrary(std::string_view libraryId) const {
        return Library().GetComponentsFromOtherSceneLibrary<T>(libraryId);
    }

    // The same six, for code that has no behaviour at hand.
    template <class T>
    static engine::Ref<T> FindObjFromLibrary() {
        return AnyLibrary().GetBehaviourFromLibrary<T>();
    }
    template <class T>
    static BehaviourList<T> FindObjsFromLibrary() {
        return AnyLibrary().GetBehavioursFromLibrary<T>();
    }
    template <class T>
    static engine::Ref<T> FindObjFromLibraryById(const ComponentId& wanted) {
        return AnyLibrary().GetBehaviourFromLibraryById<T>(wanted.objBt);
    }
    template <class T>
    static engine::Ref<T> FindObjFromOtherSceneLibrary(std::string_view libraryId) {
        return AnyLibrary().GetComponentFromOtherSceneLibrary<T>(libraryId);
    }
    template <class T>
    static engine::Ref<T> FindObjFromOtherSceneLibraryById(const ComponentId& wanted,
                                                           std::string_view libraryId) {
        return AnyLibrary().GetComponentFromOtherSceneLibraryById<T>(wanted, libraryId);
    }
    template <class T>
    static BehaviourList<T> FindObjsFromOtherSceneLibrary(std::string_view libraryId) {
        return AnyLibrary().GetComponentsFromOtherSceneLibrary<T>(libraryId);
    }

    template <class T>
    engine::Ref<T> GetComponentFromMySceneObject() const {
        return Library().GetBehaviourOfSceneObject<T>(id._goInsId);
    }
    template <class T>
    BehaviourList<T> GetComponentsFromMySceneObject() const {
        return Library().GetBehavioursOfSceneObject<T>(id._goInsId);
    }
    template <class T>
    static engine::Ref<T> GetComponentFromSceneObjectOf(const CustomBehaviour& other) {
        return AnyLibrary().GetBehaviourOfSceneObject<T>(other.id._goInsId);
    }
    template <class T>
    static BehaviourList<T> GetComponentsFromSceneObjectOf(const CustomBehaviour& other) {
        return AnyLibrary().GetBehavioursOfSceneObject<T>(other.id._goInsId);
    }
    template <class T>
    engine::Ref<T> GetComponentFromOtherSceneObject(const engine::Node& node) const {
        return Library().GetBehaviourOfSceneObjectSafe<T>(node.GetInstanceId());
    }

    // Builds the template and registers every behaviour in it. The place reads Instantiate(t, parent),
    // Instantiate(t, {position, degrees}) or Instantiate(t, {position, degrees, parent}).
    template <class T>
    T& Instantiate(const engine::Template<T>& build, const Place& place = {}) const {
        ILibrary& library = Library();
        T& made = EngineInstantiate(build, place);
        Register(library, GetSubtree(engine::NodeOf(made), place));
        return made;
    }
    template <class T>
    T& Instantiate(const engine::Template<T>& build, const ComponentId& newId) const {
        return Instantiate<T>([&](engine::Node& parent) -> T& {
            T& made = build(parent);
            made.id = newId;
            return made;
        });
    }
    // Registers nothing.
    template <class T>
    static T& EngineInstantiate(const engine::Template<T>& build, const Place& place = {}) {
        T& made = build(GetParent(place));
        Settle(GetSubtree(engine::NodeOf(made), place), place);
        return made;
    }

    void CacheReference(CustomBehaviour& behaviour, bool entireHierarchy = false) const;
    static void DeCacheReference(CustomBehaviour& behaviour, bool entireHierarchy = false);
    // Unregisters and destroys the behaviour's whole node, or with false the behaviour alone.
    static void Destroy(CustomBehaviour* behaviour, bool destroySceneObject = true);
    static void Destroy(engine::Node& node);

    void SetId(const ComponentId& newId) { Library().SetComponentId(*this, newId); }
    void RefreshIds() { id._goInsId = GetNode().GetInstanceId(); }
    // Makes that library the current one, for every behaviour.
    void SetLibrary(ILibrary& library) const;
    static engine::Ref<ILibrary> GetMl() { return *_myLibrary; }
    static std::int32_t GenerateHashCode(std::string_view text) {
        return MorvaneFramework::GenerateHashCode(text);
    }

    void Pool(engine::Ref<CustomBehaviour> behaviour) const { Library().Pool(std::move(behaviour)); }
    template <class T>
    engine::Ref<T> GetPooled() const {
        return Library().GetPooled<T>();
    }
    virtual void OnPooled() { GetNode().SetActive(false); }

private:
    // The current library, or an error.
    ILibrary& Library() const;
    static ILibrary& AnyLibrary();

    static engine::Node& GetParent(const Place& place);
    static engine::Node& GetSubtree(engine::Node& inside, const Place& place);
    static void Settle(engine::Node& subtree, const Place& place);
    static void Register(ILibrary& library, const engine::Node& subtree);

    static engine::AppLocal<engine::Ref<ILibrary>> _myLibrary;
};

}  // namespace MorvaneFramework
