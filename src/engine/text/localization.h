#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace engine {

// What a label says: a text as it stands, or a term that follows the language.
struct Caption {
    std::string text;
    bool isTerm = false;

    Caption() = default;
    Caption(std::string plain) : text(std::move(plain)) {}
    Caption(const char* plain) : text(plain) {}
    bool operator==(const Caption&) const = default;
};

inline Caption Term(std::string key) {
    Caption caption(std::move(key));
    caption.isTerm = true;
    return caption;
}

// Values for the "{NAME}" places of a term's wording.
using TermParams = std::vector<std::pair<std::string, Caption>>;

// The current app's language. Each file assets/text/CODE.json is one, a table from term to wording.
namespace Localization {

std::vector<std::string> GetLanguages();
// "en" until set.
const std::string& GetLanguage();
// Every text on screen follows at once. Throws for a language that we do not have.
void SetLanguage(const std::string& code);
Event<>& OnLanguageChanged();

bool HasTerm(std::string_view term);
// An unknown term is logged as an error and stands for itself.
std::string Translate(std::string_view term, const TermParams& params = {});
// The caption in the current language, with its parameters filled in. An unknown term stands for itself.
std::string Resolve(const Caption& caption, const TermParams& params = {});

}  // namespace Localization

}  // namespace engine
