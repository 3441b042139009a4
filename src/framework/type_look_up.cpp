/*
 * Keeps behaviours in one list in order of registration, plus a list for each type that has been
 * queried. The first query builds its list from the full one through Install; from then on adding,
 * removing and purging update both.
 */
#include "framework/type_look_up.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "framework/custom_behaviour.h"

namespace MorvaneFramework {

// Two passes, so that a null anywhere in the input throws before anything is indexed.
void TypeLookUp::GenerateLookUp(const Behaviours& behaviours) {
    for (const auto& behaviour : behaviours) {
        if (!behaviour)
            throw std::logic_error(
                "Null object detected,Make sure to Scan library after making all scene edits");
        behaviour->RefreshIds();
    }
    for (const auto& behaviour : behaviours)
        AddBehaviour(*behaviour);
}

void TypeLookUp::AddBehaviour(CustomBehaviour& behaviour) {
    // A second registration is ignored, which keeps duplicates out of the type lists too.
    if (std::find(_all.begin(), _all.end(), &behaviour) != _all.end())
        return;
    _all.emplace_back(behaviour);
    for (const auto& list : _behaviourLookup) {
        if (list)
            list->Add(behaviour);
    }
}

void TypeLookUp::RemoveBehaviour(CustomBehaviour& behaviour) {
    // A behaviour that no longer exists cannot be matched by type, so all dead references are
    // dropped instead.
    if (!behaviour.IsAlive())
        return void(Purge());
    std::erase(_all, &behaviour);
    for (const auto& list : _behaviourLookup) {
        if (list)
            list->Remove(&behaviour);
    }
}

std::size_t TypeLookUp::Purge() {
    const std::size_t dropped = std::erase_if(_all, [](const auto& behaviour) { return !behaviour; });
    for (const auto& list : _behaviourLookup) {
        if (list && dropped > 0)
            list->Remove(nullptr);
    }
    return dropped;
}

void TypeLookUp::Log(const std::string& title) const {
    std::map<std::string, std::pair<int, std::string>> types;
    for (const auto& behaviour : _all) {
        if (!behaviour) {
            engine::Log::Error("UNCLEAN REF");
            continue;
        }
        auto& [count, lines] = types[engine::GetTypeName(typeid(*behaviour))];
        ++count;
        lines += fmt::format(" {0} -- {1}. \n", behaviour->GetNode().GetName(), behaviour->id.objBt);
    }
    std::string dump = "Showinggg => " + title + " <=  ";
    for (const auto& [type, entry] : types)
        dump +=
            fmt::format("Type {0}, TotalInstances {1} GOS =>[ {2} ] \n\n\n", type, entry.first, entry.second);
    engine::Log::Info(dump);
}

std::size_t TypeLookUp::NewSlot() {
    // The count is shared by all TypeLookUp objects, so one of them can have empty slots for types
    // queried only on another.
    static std::size_t count = 0;
    return count++;
}

void TypeLookUp::Install(std::size_t slot, std::unique_ptr<AnyList> list) {
    for (const auto& behaviour : _all) {
        if (behaviour)
            list->Add(*behaviour);
    }
    // With two slots in use, slot 5 grows the table to six and leaves 2 to 4 null.
    if (slot >= _behaviourLookup.size())
        _behaviourLookup.resize(slot + 1);
    _behaviourLookup[slot] = std::move(list);
}

}  // namespace MorvaneFramework
