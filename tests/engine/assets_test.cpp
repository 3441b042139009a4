/*
 * Checks that the translations agree: each language's text file is reduced to its terms and their
 * {placeholders}, then compared with the English one.
 */
#include "engine/assets/assets.h"

#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/stage_test.h"
#include "engine/text/localization.h"

namespace engine {
namespace {

// Each term, with the places that its wording has.
std::map<std::string, std::set<std::string>> ReadPlaces(const std::string& language) {
    const std::regex place(R"(\{\w+\})");
    const auto table = nlohmann::json::parse(ReadAsset("text/" + language + ".json"));
    std::map<std::string, std::set<std::string>> places;
    for (const auto& [term, entry] : table.items()) {
        // The token iterators point into this string, so it needs a name that outlives them. The
        // set they fill ignores order and repeats: a translation may move {count} or use it twice.
        const std::string wording = entry;
        places[term] = {std::sregex_token_iterator(wording.begin(), wording.end(), place), {}};
    }
    return places;
}

TEST(Assets, EveryLanguageHasEveryTermWithTheSameParameters) {
    for (const std::string& language : Localization::GetLanguages())
        EXPECT_THAT(ReadPlaces(language), testing::ContainerEq(ReadPlaces("en"))) << language;
}

}  // namespace
}  // namespace engine
