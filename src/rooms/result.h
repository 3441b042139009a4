#pragma once

namespace rooms {

// Why the service refused a request. The numbers travel in the protocol.
enum class Result {
    Ok = 0,
    Malformed = 1,
    WrongVersion = 2,
    NotAuthorised = 3,
    OutOfPlace = 4,
    NotController = 5,
    LimitExceeded = 6,
    BadFilter = 7,
    NameInUse = 10,
    RoomFull = 11,
    RoomClosed = 12,
    NoMatchFound = 13,
    AlreadyInRoom = 14,
    RejoinerNotFound = 32748,
    RoomDoesNotExist = 32758,
};

const char* Describe(Result result);

}  // namespace rooms
