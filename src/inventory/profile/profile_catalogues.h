#pragma once

#include <map>

#include "core/id_lookup.h"
#include "inventory/profile/item_data.h"

namespace Zuvo::PlayerProfile {

// Pictures by item id.
class ItemImages {
public:
    void Add(const BaseItemData& item) { _images[item.GetItemId()] = item.GetItemSprite(); }
    Sprite Find(IdText id) const;

private:
    std::map<std::string, Sprite, std::less<>> _images;
};

struct AvatarsDataSO {
    std::vector<AvatarData> avatarsData;
    ItemImages _avatarImageDict;

    void Init();
    Sprite GetAvatarImage(IdText id) const { return _avatarImageDict.Find(id); }
    Sprite GetAvatarImage(int index) const { return avatarsData.at(index).GetItemSprite(); }
    const AvatarData* GetAvatarData(IdText id) const {
        return FindById(avatarsData, &AvatarData::avatarId, id);
    }
    std::vector<std::string> GetAllAvatarIds() const { return IdsOf(avatarsData, &AvatarData::avatarId); }
    std::string FindFault() const { return FindIdFault(GetAllAvatarIds()); }
};
BOOST_DESCRIBE_STRUCT(AvatarsDataSO, (), (avatarsData))

struct FrameDataSO {
    std::vector<FrameData> framesData;
    ItemImages _frameImageDict;

    void Init();
    Sprite GetFrameImage(IdText id) const { return _frameImageDict.Find(id); }
    Sprite GetFrameImage(int index) const { return framesData.at(index).GetItemSprite(); }
    const FrameData* GetFrameData(IdText id) const { return FindById(framesData, &FrameData::frameId, id); }
    std::vector<std::string> GetAllFrameIds() const { return IdsOf(framesData, &FrameData::frameId); }
    std::string FindFault() const { return FindIdFault(GetAllFrameIds()); }
};
BOOST_DESCRIBE_STRUCT(FrameDataSO, (), (framesData))

struct ProfileDataSO {
    AvatarsDataSO _avatarsDataSO;
    FrameDataSO _frameDataSO;

    void Init();
    const AvatarsDataSO& GetAvatarsDataSO() const { return _avatarsDataSO; }
    const FrameDataSO& GetFrameDataSO() const { return _frameDataSO; }
    Sprite GetAvatarImage(IdText id) const { return _avatarsDataSO.GetAvatarImage(id); }
    Sprite GetAvatarImage(int index) const { return _avatarsDataSO.GetAvatarImage(index); }
    Sprite GetFrameImage(IdText id) const { return _frameDataSO.GetFrameImage(id); }
    Sprite GetFrameImage(int index) const { return _frameDataSO.GetFrameImage(index); }
    const AvatarData* GetAvatarData(IdText id) const { return _avatarsDataSO.GetAvatarData(id); }
    const FrameData* GetFrameData(IdText id) const { return _frameDataSO.GetFrameData(id); }
    // For showing: a stored or a peer's id may be one that this build lacks.
    const AvatarData& GetAvatarOrDefault(IdText id) const;
    const FrameData& GetFrameOrDefault(IdText id) const;
};

struct CountryDetails {
    Sprite countryImage;
    // Also a term.
    std::string countryName;
};
BOOST_DESCRIBE_STRUCT(CountryDetails, (), (countryImage, countryName))

// A new player's name is a word from each list, such as "Lucky" and "Owl".
struct NewPlayerNames {
    std::vector<std::string> starts, ends;
};
BOOST_DESCRIBE_STRUCT(NewPlayerNames, (), (starts, ends))

struct CountrySO {
    std::vector<CountryDetails> countryDetailsList;

    const CountryDetails* GetCountryDetails(IdText name) const {
        return FindById(countryDetailsList, &CountryDetails::countryName, name);
    }
    Sprite GetCountrySpriteByCountryName(IdText name) const;
    // The country whose flag is that of a two-letter region code, such as "MX", or none.
    const CountryDetails* FindByRegion(const std::string& region) const;
    std::vector<std::string> GetAllContryNames() const {
        return IdsOf(countryDetailsList, &CountryDetails::countryName);
    }
    // For authoring: logs the names; starts the list again from the built-in names, without flags.
    void GetCountriesString() const;
    void AddCountries();
    std::string FindFault() const { return FindIdFault(GetAllContryNames()); }
};
BOOST_DESCRIBE_STRUCT(CountrySO, (), (countryDetailsList))

}  // namespace Zuvo::PlayerProfile
