/*
 * Keeps one shared record per picture name, so a Sprite is just a pointer and equal names compare
 * equal. The constructors complete the records of emojis and boxes. A vector picture's record
 * stays bare until a getter calls Load, which reads the SVG, puts in the colour and takes the size
 * from its view box.
 */
#include "engine/assets/sprite.h"

#include <fmt/core.h>

#include <cstdio>
#include <map>
#include <utility>

#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr std::string_view kEmojiPrefix = "emoji:";
const Vec2 kEmojiSize{136, 128};

Vec2 ReadViewBox(const std::string& svg) {
    Vec2 size{1, 1};
    // Skips the quote and the first two numbers: "0 0 64 48" gives 64 by 48. Without a view box
    // the size stays 1 by 1.
    if (const auto place = svg.find("viewBox="); place != std::string::npos)
        std::sscanf(svg.c_str() + place, "viewBox=%*c%*f %*f %f %f", &size.x, &size.y);
    return size;
}

void SetCurrentColor(std::string& svg, std::string_view color) {
    constexpr std::string_view kWord = "currentColor";
    for (auto place = svg.find(kWord); place != std::string::npos; place = svg.find(kWord, place))
        svg.replace(place, kWord.size(), color);
}

std::string Describe(const Color& color) {
    return fmt::format("{}{:02x}", color.ToHex(), ToByte(color.a));
}

}  // namespace

struct Sprite::Data {
    std::string name;
    Kind kind = Kind::Vector;
    bool loaded = false;
    std::string source;
    Vec2 naturalSize{1, 1};
    Box box;
};

// Pictures never change, so all the apps of a process share them.
Sprite::Data& Sprite::Intern(std::string_view name) {
    // Records are never erased and a map does not move them, so the pointers in sprites stay valid
    // as it grows.
    static std::map<std::string, Data, std::less<>> known;
    auto place = known.find(name);
    if (place == known.end())
        place = known.emplace(name, Data{std::string(name)}).first;
    return place->second;
}

Sprite::Sprite(std::string_view name) : _data(name.empty() ? nullptr : &Intern(name)) {
    if (name.starts_with(kEmojiPrefix) && !_data->loaded)
        *_data = {_data->name, Kind::Emoji, true, std::string(name.substr(kEmojiPrefix.size())), kEmojiSize};
}

// The name is the key, so each field of Box has to be part of it; boxes that differ only in a
// field left out would share one record.
Sprite::Sprite(const Box& box)
    : _data(&Intern(fmt::format("box:{} {}{} {}{} {}{} {} {}", box.radius, Describe(box.top),
                                Describe(box.bottom), box.border, Describe(box.borderColor), box.lip,
                                Describe(box.lipColor), box.gloss, box.shadow))) {
    _data->kind = Kind::Box;
    _data->loaded = true;
    _data->box = box;
}

const Sprite::Data& Sprite::Load() const {
    static const Data none{"", Kind::None};
    if (!_data)
        return none;
    // Marked as loaded before the file is looked for, so a missing one is tried only once and
    // leaves the source empty.
    if (std::exchange(_data->loaded, true))
        return *_data;

    // "match/ring#f24730" reads art/match/ring.svg and colours it #f24730; a name without a colour
    // gets white.
    const auto hash = _data->name.find('#');
    const std::string file = "art/" + _data->name.substr(0, hash) + ".svg";
    if (!AssetExists(file))
        return *_data;
    _data->source = ReadAsset(file);
    SetCurrentColor(_data->source, hash == std::string::npos ? "#ffffff" : _data->name.substr(hash));
    _data->naturalSize = ReadViewBox(_data->source);
    return *_data;
}

Sprite::Kind Sprite::GetKind() const {
    return _data ? _data->kind : Kind::None;
}

const std::string& Sprite::GetName() const {
    return _data ? _data->name : Load().name;
}

bool Sprite::Exists() const {
    // A box has no source text, so it is let through by its kind.
    return GetKind() == Kind::Box || !Load().source.empty();
}

Vec2 Sprite::GetNaturalSize() const {
    return Load().naturalSize;
}

const std::string& Sprite::GetSource() const {
    return Load().source;
}

const Box& Sprite::GetBox() const {
    return Load().box;
}

}  // namespace engine
