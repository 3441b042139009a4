#pragma once

#include "core/behaviour.h"
#include "core/json/record.h"
#include "engine/assets/sprite.h"
#include "engine/math/color.h"

namespace Zuvo::Json {

// An id is written as its record. It is also read from its bare text, the form of the tuning files.
void ReadJson(const Value& from, MorvaneFramework::ComponentId& id);
void WriteJson(Writer& to, const MorvaneFramework::ComponentId& id);

// A picture by its name, a colour as "#rrggbb".
void ReadJson(const Value& from, engine::Sprite& sprite);
void ReadJson(const Value& from, engine::Color& color);

}  // namespace Zuvo::Json
