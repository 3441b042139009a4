#pragma once

#include <map>

#include "core/wallet/data_manager.h"
#include "inventory/chests/chest_type.h"
#include "support/both_visits.h"

namespace Zuvo::Dadova {

class InventoryTest : public GameTest {
public:
    using Counts = std::map<std::string, int>;

    // Before the launch: one family of the wallet, and the slots.
    void SeedWallet(const std::string& key, const Counts& counts);
    void SeedSlots(const std::vector<ChestType>& chests);
    // Every face of every dice and token, so that whatever a chest gives is a duplicate.
    void SeedEveryFace();

    // Each waits until the page has come to rest.
    void OpenPage(const std::string& tab);
    void OpenCollection(const std::string& tab);
    // Taps through the reveal and gives the texts of the summary's cards, once the duplicates have turned.
    std::vector<std::string> TapThroughReveal();
    void WatchAd();

    static int Count(const std::string& id) { return Wallet().GetRewardValue(id); }
};

}  // namespace Zuvo::Dadova
