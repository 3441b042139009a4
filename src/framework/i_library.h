/*
 * Defines what a library answers and accepts, with the typed queries written once as templates
 * over a few virtual look-ups. A query first picks a TypeLookUp, by type, node or id, and then
 * asks it for T. A query for another scene fetches that scene's library and runs the same query
 * there. The implementing class supplies the indexes, the pool and the way to other libraries.
 */
#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/component_id.h"
#include "framework/type_look_up.h"

namespace MorvaneFramework {

// A scene's library. A query for a type that nothing is registered under gives none; one that names an
// unknown id, node or library throws.
class ILibrary {
public:
    virtual const SceneId& GetSceneId() const = 0;

    template <class T>
    engine::Ref<T> GetBehaviourFromLibrary() {
        return GetTypeLookUp().GetBehaviour<T>();
    }
    template <class T>
    engine::Ref<T> GetBehaviourOfSceneObject(int instanceId) {
        // A known node without a T gives an empty Ref, while an unknown node throws.
        return GetBehavioursOfSceneObject<T>(instanceId).GetFirst();
    }
    template <class T>
    engine::Ref<T> GetBehaviourOfSceneObjectSafe(int instanceId) {
        // Asks first, because the plain query throws for a node that was never registered.
        return HasSceneObject(instanceId) ? GetBehaviourOfSceneObject<T>(instanceId) : nullptr;
    }
    template <class T>
    engine::Ref<T> GetBehaviourFromLibraryById(std::int32_t objBt) {
        // The id picks the look-up and the type picks within it, so behaviours of different types
        // can share an id.
        return GetIdLookUp(objBt).GetBehaviour<T>();
    }
    template <class T>
    BehaviourList<T> GetBehavioursFromLibrary() {
        return GetTypeLookUp().GetBehavioursFromContainer<T>();
    }
    template <class T>
    BehaviourList<T> GetBehavioursOfSceneObject(int instanceId) {
        // The list is a view into the node's look-up, which PurgeLibrary may erase once the node
        // is gone, so it must not be kept across a purge.
        return GetSceneObjectLookUp(instanceId).GetBehavioursFromContainer<T>();
    }
    virtual void AddBehaviour(CustomBehaviour& behaviour) = 0;
    virtual void CleanReferencesExplicitlyOf(CustomBehaviour& behaviour) = 0;

    template <class T>
    engine::Ref<T> GetComponentFromOtherSceneLibrary(std::string_view libraryId) {
        return GetOtherLibrary(libraryId).GetBehaviourFromLibrary<T>();
    }
    template <class T>
    engine::Ref<T> GetComponentFromOtherSceneLibraryById(const ComponentId& id, std::string_view libraryId) {
        // Only objBt takes part in the search; the stringId of the wanted id is not compared.
        return GetOtherLibrary(libraryId).GetBehaviourFromLibraryById<T>(id.objBt);
    }
    template <class T>
    BehaviourList<T> GetComponentsFromOtherSceneLibrary(std::string_view libraryId) {
        return GetOtherLibrary(libraryId).GetBehavioursFromLibrary<T>();
    }

    template <class T>
    engine::Ref<T> GetPooled() {
        // typeid(T) names T itself, so the pool is asked for that exact class and not for classes
        // derived from it.
        return TakePooled(typeid(T)).template As<T>();
    }
    virtual void Pool(engine::Ref<CustomBehaviour> behaviour) = 0;

    virtual void LogIdLookup() const = 0;
    virtual void LogLookup() const = 0;
    virtual void LogGOLookup() const = 0;
    virtual void SetBehaviours(Behaviours behaviours) = 0;
    // Writing a new id straight into a registered behaviour would leave it filed under the old
    // one, so changes go through here.
    virtual void SetComponentId(CustomBehaviour& behaviour, const ComponentId& id) = 0;
    virtual void SyncLibrary(const Behaviours& behaviours) = 0;
    virtual const Behaviours& GetBehaviourSyncData() const = 0;
    virtual void PurgeLibrary() = 0;

protected:
    // Protected and not virtual, so a library cannot be deleted through this interface.
    ~ILibrary() = default;

    // A template cannot be virtual, so the generic queries stand on these.
    virtual TypeLookUp& GetTypeLookUp() = 0;
    virtual TypeLookUp& GetIdLookUp(std::int32_t objBt) = 0;
    virtual TypeLookUp& GetSceneObjectLookUp(int instanceId) = 0;
    virtual bool HasSceneObject(int instanceId) const = 0;
    virtual ILibrary& GetOtherLibrary(std::string_view libraryId) = 0;
    virtual engine::Ref<engine::Component> TakePooled(const std::type_info& exactClass) = 0;
};

}  // namespace MorvaneFramework
