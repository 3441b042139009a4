#pragma once

#include "core/json/engine_types.h"

namespace Zuvo::Dadova {

enum class CurrencyType { None = -1, Coin = 0, Gem = 1, Xp = 2 };
BOOST_DESCRIBE_ENUM(CurrencyType, None, Coin, Gem, Xp)

// The wallet ids of the currencies: the names of CurrencyType's members.
inline const std::string kCoin = "Coin";
inline const std::string kGem = "Gem";
inline const std::string kXp = "Xp";

// A reward, a price or a payout: a currency or an item, and how much of it.
struct RewardData {
    ComponentId RewardType;
    int Quantity = 0;

    static RewardData Of(const std::string& id, int quantity) { return {ComponentId::Of(id), quantity}; }
    const std::string& GetId() const { return RewardType.stringId; }
    bool IsCoinOrGem() const { return GetId() == kCoin || GetId() == kGem; }
};
BOOST_DESCRIBE_STRUCT(RewardData, (), (RewardType, Quantity))

// How many of an item a player holds.
struct CurrentCardFacesDetails {
    ComponentId faceId;
    int totalFace = 0;
};
BOOST_DESCRIBE_STRUCT(CurrentCardFacesDetails, (), (faceId, totalFace))

}  // namespace Zuvo::Dadova
