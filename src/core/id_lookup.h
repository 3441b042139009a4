#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/component_id.h"

namespace Zuvo {

// An argument that names an item, by its id record or by the record's text. It owns nothing.
struct IdText : std::string_view {
    IdText(const MorvaneFramework::ComponentId& id) : std::string_view(id.stringId) {}
    IdText(const std::string& text) : std::string_view(text) {}
    IdText(std::string_view text) : std::string_view(text) {}
    IdText(const char* text) : std::string_view(text) {}
};

// The first of `rows` whose `field` is `id`, or none.
template <class Row, class Id>
const Row* FindById(const std::vector<Row>& rows, Id Row::*field, IdText id) {
    for (const Row& row : rows) {
        if (IdText(row.*field) == id)
            return &row;
    }
    return nullptr;
}

template <class Row, class Id>
std::vector<std::string> IdsOf(const std::vector<Row>& rows, Id Row::*field) {
    std::vector<std::string> ids;
    for (const Row& row : rows)
        ids.emplace_back(IdText(row.*field));
    return ids;
}

// What is wrong with the ids of a catalogue, if anything.
std::string FindIdFault(const std::vector<std::string>& ids);

struct ConcatList {
    template <class T>
    static std::vector<T> Concat(std::vector<T> first, const std::vector<T>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }
};

}  // namespace Zuvo
