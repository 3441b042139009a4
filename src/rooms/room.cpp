/*
 * Looks up and edits a room's plain state. The lookups walk the vectors from the front and hand
 * out pointers into them, which last only until that vector changes.
 */
#include "rooms/room.h"

#include <algorithm>

namespace rooms {

void Apply(RoomSettings& settings, const SettingsChange& change) {
    settings.isOpen = change.isOpen.value_or(settings.isOpen);
    settings.isVisible = change.isVisible.value_or(settings.isVisible);
    settings.playerTtlMs = change.playerTtlMs.value_or(settings.playerTtlMs);
    settings.emptyRoomTtlMs = change.emptyRoomTtlMs.value_or(settings.emptyRoomTtlMs);
}

Player* Room::FindPlayer(ActorNumber actor) {
    const auto found = std::ranges::find(players, actor, &Player::actor);
    return found == players.end() ? nullptr : &*found;
}

const Player* Room::FindPlayer(ActorNumber actor) const {
    return const_cast<Room*>(this)->FindPlayer(actor);
}

const NetworkObject* Room::FindObject(ObjectId id) const {
    const auto found = std::ranges::find(objects, id, &NetworkObject::id);
    return found == objects.end() ? nullptr : &*found;
}

ActorNumber Room::GetController(ObjectId id) const {
    const NetworkObject* object = FindObject(id);
    if (!object)
        return 0;
    const Player* creator = FindPlayer(object->GetCreator());
    // Object 2005 belongs to actor 2. While 2 is present it controls the object; once 2 is away or
    // gone, control falls to the master, which is 0 when nobody is present.
    return creator && !creator->isInactive ? creator->actor : master;
}

void Room::RemoveObject(ObjectId id) {
    std::erase_if(objects, [id](const NetworkObject& object) { return object.id == id; });
}

}  // namespace rooms
