/*
 * Turns a refusal code into a short English phrase with static lifetime, so the caller can keep
 * the pointer and must not free it.
 */
#include "rooms/result.h"

namespace rooms {

const char* Describe(Result result) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point at
    // a Result added without its phrase.
    switch (result) {
        case Result::Ok:
            return "done";
        case Result::Malformed:
            return "the message is malformed";
        case Result::WrongVersion:
            return "the server speaks another version of the protocol";
        case Result::NotAuthorised:
            return "the secret does not belong to that user id";
        case Result::OutOfPlace:
            return "the request makes no sense now";
        case Result::NotController:
            return "another client controls the object";
        case Result::LimitExceeded:
            return "a limit was exceeded";
        case Result::BadFilter:
            return "the lobby filter is not understood";
        case Result::NameInUse:
            return "a room of that name exists";
        case Result::RoomFull:
            return "the room is full";
        case Result::RoomClosed:
            return "the room is closed";
        case Result::NoMatchFound:
            return "no room matches";
        case Result::AlreadyInRoom:
            return "the user already has a seat in the room";
        case Result::RejoinerNotFound:
            return "the user has no seat in the room";
        case Result::RoomDoesNotExist:
            return "the room does not exist";
    }
    // Reached by a number that has no enumerator, such as 8 or 9, which the enum's int can hold
    // and a cast can produce.
    return "unknown result";
}

}  // namespace rooms
