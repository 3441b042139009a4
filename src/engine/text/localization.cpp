/*
 * Looks up terms in the current language's table and fills parameters into the wording. GetTable
 * reads each JSON table once per process, while the language state holds only a code and a pointer
 * into that store. SetLanguage swaps both, and the lookups follow the pointer, so a string
 * resolved earlier keeps its old wording.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/runtime.h"

namespace engine::Localization {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

// The tables never change, so all the apps of a process share them.
const Table& GetTable(const std::string& code) {
    // Entries of a std::map stay where they are as others are added, so the table pointers remain
    // valid.
    static std::map<std::string, Table> tables;
    if (const auto known = tables.find(code); known != tables.end())
        return known->second;
    const std::string file = "text/" + code + ".json";
    try {
        // The right side runs first, so a file that fails to parse leaves no empty table behind.
        return tables[code] = nlohmann::json::parse(ReadAsset(file)).get<Table>();
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

struct Language {
    std::string code = "en";
    // Initialised from `code`, which must therefore be declared above it.
    const Table* table = &GetTable(code);
    Event<> onChanged;
};

AppLocal<Language> language;

// In one pass, so that a value which looks like a place is left alone.
std::string FillIn(std::string_view wording, const TermParams& params) {
    std::string text;
    // For "Hi {NAME}!", `close` is 8 and `open` is 3: "Hi " is copied, the value follows, and "!"
    // remains. A place without a matching parameter is copied with its braces.
    for (std::size_t close; (close = wording.find('}')) != std::string_view::npos;) {
        const std::size_t open = wording.rfind('{', close);
        const auto param = std::ranges::find_if(params, [&](const auto& entry) {
            return open != std::string_view::npos &&
                   entry.first == wording.substr(open + 1, close - open - 1);
        });
        text += wording.substr(0, param == params.end() ? close + 1 : open);
        if (param != params.end())
            text += Resolve(param->second);
        wording.remove_prefix(close + 1);
    }
    return text += wording;
}

}  // namespace

std::vector<std::string> GetLanguages() {
    return ListAssets("text");
}

const std::string& GetLanguage() {
    return language->code;
}

void SetLanguage(const std::string& code) {
    if (code == language->code)
        return;
    if (!std::ranges::count(GetLanguages(), code))
        throw std::invalid_argument("Unknown language: " + code);
    // GetTable may throw, so it runs before either field changes. Listeners come last and already
    // see the new language.
    language->table = &GetTable(code);
    language->code = code;
    Runtime::Current().GetRoot().Relayout();
    language->onChanged.Raise();
}

Event<>& OnLanguageChanged() {
    return language->onChanged;
}

bool HasTerm(std::string_view term) {
    return language->table->contains(term);
}

std::string Translate(std::string_view term, const TermParams& params) {
    if (!HasTerm(term))
        Log::Error("Unknown term: " + std::string(term));
    return Resolve(Term(std::string(term)), params);
}

std::string Resolve(const Caption& caption, const TermParams& params) {
    if (!caption.isTerm)
        return caption.text;
    const auto entry = language->table->find(caption.text);
    return entry == language->table->end() ? caption.text : FillIn(entry->second, params);
}

}  // namespace engine::Localization
