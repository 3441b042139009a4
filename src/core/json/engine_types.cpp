/*
 * Joins id records, sprites and colours to the generic JSON code through ReadJson and WriteJson
 * overloads. A bad entry throws before the target is assigned.
 */
#include "core/json/engine_types.h"

#include "core/json/json.h"

namespace Zuvo::Json {

namespace {

// Its field names are the JSON keys, so renaming one changes the stored form.
struct IdRecord {
    int objBt = 0;
    int _goInsId = 0;
    std::string stringId;
};
BOOST_DESCRIBE_STRUCT(IdRecord, (), (objBt, _goInsId, stringId))

}  // namespace

void ReadJson(const Value& from, MorvaneFramework::ComponentId& id) {
    if (from.IsText()) {
        id = MorvaneFramework::ComponentId::Of(from.GetText());
        return;
    }
    // Starting from a fresh record means that members the text lacks become 0 or empty instead of
    // keeping what the id held.
    IdRecord record;
    Read(from, record);
    id.objBt = record.objBt;
    id._goInsId = record._goInsId;
    id.stringId = record.stringId;
}

void WriteJson(Writer& to, const MorvaneFramework::ComponentId& id) {
    Write(to, IdRecord{id.objBt, id._goInsId, id.stringId});
}

void ReadJson(const Value& from, engine::Sprite& sprite) {
    sprite = engine::Sprite(from.GetText());
}

void ReadJson(const Value& from, engine::Color& color) {
    const auto parsed = engine::Color::Parse(from.GetText());
    if (!parsed)
        from.Fail("expected a colour such as #ffb517");
    color = *parsed;
}

}  // namespace Zuvo::Json
