/*
 * Implements a library without pools: both pooling calls throw, and so does a query for an unknown
 * id. OnCreate registers the library and purges the kept ones before it syncs its own behaviours.
 */
#include "framework/standard_behaviour_library.h"

#include <fmt/core.h>

#include <stdexcept>

#include "framework/library_ddol_handle.h"

namespace MorvaneFramework {

void StandardBehaviourLibrary::OnCreate() {
    RegisterInRoot();
    LibraryDDOLHandle::PurgeLibraries();
    SyncLibrary(behaviours);
}

void StandardBehaviourLibrary::SetBehaviours(Behaviours replacement) {
    behaviours = std::move(replacement);
    // All three indexes are emptied before the sync, so behaviours that are missing from the
    // replacement cannot still be found through them.
    _typeLookUp = {};
    _idLookup.clear();
    _goLookup.clear();
    SyncLibrary(behaviours);
}

TypeLookUp& StandardBehaviourLibrary::GetIdLookUp(std::int32_t objBt) {
    const auto entry = _idLookup.find(objBt);
    if (entry == _idLookup.end())
        throw std::out_of_range(DescribeMissingId(objBt));
    return entry->second;
}

void StandardBehaviourLibrary::Pool(engine::Ref<CustomBehaviour>) {
    throw std::logic_error("Pooling components natively in Standard Library is Not Allowed");
}

engine::Ref<engine::Component> StandardBehaviourLibrary::TakePooled(const std::type_info&) {
    throw std::logic_error("No components are pooled natively in Standard Library");
}

void StandardBehaviourLibrary::LogIdLookup() const {
    for (const auto& [id, lookUp] : _idLookup)
        lookUp.Log(fmt::format("Id Lookup {0}", id));
}

// Unlike the other two dumps, this one covers a single index, so it makes one log entry.
void StandardBehaviourLibrary::LogLookup() const {
    _typeLookUp.Log("Behv Lookup");
}

void StandardBehaviourLibrary::LogGOLookup() const {
    for (const auto& [instanceId, lookUp] : _goLookup)
        lookUp.Log(fmt::format("GO Lookup {0}", instanceId));
}

}  // namespace MorvaneFramework
