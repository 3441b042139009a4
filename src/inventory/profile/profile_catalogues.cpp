/*
 * Finds avatars, frames and countries in authored tables by id, by position or by flag. Init
 * copies the avatar and frame pictures into maps keyed by item id, so a picture lookup by id
 * depends on it, while lookups by index and of whole rows read the tables directly. A miss gives a
 * default Sprite or null, except in the two OrDefault methods, which fall back to a row.
 */
#include "inventory/profile/profile_catalogues.h"

#include <fmt/format.h>
#include <sstream>

#include "engine/core/log.h"

namespace Zuvo::PlayerProfile {

namespace {

constexpr const char* kBuiltInCountries =
    "Albania,Argentina,Bangladesh,Belgium,Belize,Bolivia,Brazil,Bulgaria,Canada,Chile,Colombia,Costa Rica,"
    "Cuba,Dominican Republic,Ecuador,Egypt,El Salvador,Finland,France,French Guiana,Germany,Guatemala,"
    "Guyana,Haiti,Honduras,Hungary,India,Indonesia,Iran,Iraq,Ireland,Italy,Malaysia,Mexico,Morocco,"
    "Netherlands,Nicaragua,Nigeria,Norway,Pakistan,Panama,Paraguay,Peru,Philippines,Portugal,Puerto Rico,"
    "Russia,Saudi Arabia,Singapore,Somalia,South Korea,Spain,St. Kitts & Nevis,Switzerland,Turkey,"
    "United Kingdom,United States,Uruguay,Venezuela,Vietnam,Yemen";

}

Sprite ItemImages::Find(IdText id) const {
    const auto found = _images.find(std::string_view(id));
    return found != _images.end() ? found->second : Sprite();
}

void AvatarsDataSO::Init() {
    for (const AvatarData& avatar : avatarsData)
        _avatarImageDict.Add(avatar);
}

void FrameDataSO::Init() {
    for (const FrameData& frame : framesData)
        _frameImageDict.Add(frame);
}

void ProfileDataSO::Init() {
    _avatarsDataSO.Init();
    _frameDataSO.Init();
}

// The first row of the table is the default, so reordering the rows changes what an unknown id
// shows. An empty table makes at(0) throw.
const AvatarData& ProfileDataSO::GetAvatarOrDefault(IdText id) const {
    const AvatarData* avatar = GetAvatarData(id);
    return avatar ? *avatar : _avatarsDataSO.avatarsData.at(0);
}

const FrameData& ProfileDataSO::GetFrameOrDefault(IdText id) const {
    const FrameData* frame = GetFrameData(id);
    return frame ? *frame : _frameDataSO.framesData.at(0);
}

Sprite CountrySO::GetCountrySpriteByCountryName(IdText name) const {
    const CountryDetails* country = GetCountryDetails(name);
    return country ? country->countryImage : Sprite();
}

// A flag is drawn from two regional indicator letters, which spell its region's code.
const CountryDetails* CountrySO::FindByRegion(const std::string& region) const {
    constexpr std::string_view kPrefix = "emoji:";
    constexpr std::string_view kIndicator = "\xF0\x9F\x87";  // U+1F1E6 to U+1F1FF are A to Z
    constexpr unsigned char kIndicatorA = 0xA6;
    if (region.size() != 2)
        return nullptr;
    for (const CountryDetails& country : countryDetailsList) {
        const std::string flag = country.countryImage.GetName();
        // Two indicators take four UTF-8 bytes each, hence the 8. The exact length also keeps
        // flag[at + 3] inside the string in the loop below.
        if (!flag.starts_with(kPrefix) || flag.size() != kPrefix.size() + 8)
            continue;
        std::string code;
        for (std::size_t at = kPrefix.size(); at < flag.size(); at += 4) {
            // The last byte picks the letter: for "MX" the bytes are 0xB2 and 0xBD, which lie 12
            // and 23 past 0xA6 and give 'M' and 'X'. A character that is no indicator adds
            // nothing, so the code stays too short to match.
            if (std::string_view(flag).substr(at, 3) == kIndicator)
                code += static_cast<char>('A' + static_cast<unsigned char>(flag[at + 3]) - kIndicatorA);
        }
        if (code == region)
            return &country;
    }
    return nullptr;
}

void CountrySO::GetCountriesString() const {
    Log::Info(fmt::to_string(fmt::join(GetAllContryNames(), ",")));
}

void CountrySO::AddCountries() {
    // Existing rows go first, along with their flags. The split is at commas alone, so "Costa
    // Rica" stays one name.
    countryDetailsList.clear();
    std::istringstream names(kBuiltInCountries);
    for (std::string name; std::getline(names, name, ',');)
        countryDetailsList.push_back({Sprite(), name});
}

}  // namespace Zuvo::PlayerProfile
