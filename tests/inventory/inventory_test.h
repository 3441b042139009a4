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
    // What a reveal showed, card by card and then laid out.
    struct Reveal {
        // "Name amount" of each card as it was dealt.
        std::vector<std::string> dealt;
        // The remaining-cards badge beside each dealt card; 0 once it has gone.
        std::vector<int> cardsLeft;
        // The summary's texts as it opens, and once the duplicates have turned.
        std::vector<std::string> laidOut, turned;
    };
    // Deals the cards one tap at a time, then closes the reveal.
    Reveal RevealCardByCard();
    // For a player who owns every face: the cards came one a tap, each face dealt turned into coins or gems
    // on the summary, and the wallet gained what the turned cards show.
    void ExpectDuplicatesTurnedAndPaid(const Reveal& reveal, int coinsBefore, int gemsBefore);
    // The texts of the summary's cards, once the duplicates have turned.
    std::vector<std::string> TapThroughReveal() { return RevealCardByCard().turned; }
    void WatchAd();

    static int Count(const std::string& id) { return Wallet().GetRewardValue(id); }
};

}  // namespace Zuvo::Dadova
