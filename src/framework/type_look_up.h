#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "framework/behaviour_list.h"

namespace MorvaneFramework {

class CustomBehaviour;
using Behaviours = std::vector<engine::Ref<CustomBehaviour>>;

// The type index: for each class, base class and interface, its behaviours in the order of registration.
// C++ cannot list a class's bases, so a type's list is made by the first query for it and kept current.
class TypeLookUp {
public:
    void GenerateLookUp(const Behaviours& behaviours);
    void AddBehaviour(CustomBehaviour& behaviour);
    void RemoveBehaviour(CustomBehaviour& behaviour);
    // Drops the behaviours that no longer exist, and tells how many there were.
    std::size_t Purge();
    bool IsEmpty() const { return _all.empty(); }
    void Log(const std::string& title) const;

    template <class T>
    engine::Ref<T> GetBehaviour() {
        return GetBehavioursFromContainer<T>().GetFirst();
    }
    template <class T>
    BehaviourList<T> GetBehavioursFromContainer();

private:
    struct AnyList {
        virtual ~AnyList() = default;
        virtual void Add(engine::Component& behaviour) = 0;
        // Null removes those that no longer exist.
        virtual void Remove(engine::Component* behaviour) = 0;
    };

    template <class T>
    struct List final : AnyList {
        // Nothing is filed under CustomBehaviour itself, or under what lies above it.
        static constexpr bool kIndexed =
            !std::is_same_v<T, CustomBehaviour> && !std::is_base_of_v<T, engine::Component>;

        void Add(engine::Component& behaviour) override {
            if (T* match = dynamic_cast<T*>(&behaviour); match && kIndexed)
                entries.emplace_back(match);
        }
        void Remove(engine::Component* behaviour) override {
            const T* match = dynamic_cast<T*>(behaviour);
            if (match || !behaviour)
                std::erase_if(entries, [&](const auto& entry) { return entry == match; });
        }

        std::vector<engine::Ref<T>> entries;
    };

    static std::size_t NewSlot();
    void Install(std::size_t slot, std::unique_ptr<AnyList> list);

    Behaviours _all;
    // By the slot of the type.
    std::vector<std::unique_ptr<AnyList>> _behaviourLookup;
};

template <class T>
BehaviourList<T> TypeLookUp::GetBehavioursFromContainer() {
    static const std::size_t slot = NewSlot();
    if (slot >= _behaviourLookup.size() || !_behaviourLookup[slot])
        Install(slot, std::unique_ptr<AnyList>(new List<T>));
    return BehaviourList<T>(&static_cast<List<T>&>(*_behaviourLookup[slot]).entries);
}

}  // namespace MorvaneFramework
