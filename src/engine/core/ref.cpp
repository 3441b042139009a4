/*
 * Keeps the record through which handles learn of an object's end: the object marks it dead, then
 * gives up its own hold.
 */
#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

void detail::FreeLife(Life* life) {
    delete life;
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
    std::string name = GetTypeName(pointerType);
    // The name is that of a pointer type, so this drops the asterisk.
    name.pop_back();
    throw std::logic_error("Use of an empty Ref<" + name + ">");
}

Object::Object() : _life(new detail::Life) {}

Object::~Object() {
    MarkDead();
    detail::Release(_life);
}

}  // namespace engine
