/*
 * Declares one wallet data handler per kind of collectable, each supplying its catalogue's ids to
 * the shared base through GetCatalogueIds.
 */
#pragma once

#include "core/wallet/data_handlers.h"

namespace Zuvo::Dadova {

// The wallet's counts of the items that each catalogue lists.
class AvatarDataHandler : public CatalogueDataHandler {
    std::vector<std::string> GetCatalogueIds() override;
    // Avatars and frames answer false here, while boards, dice, tokens and emotes keep the base's
    // answer, so a change to that default reaches those four.
    bool KeepsListeners() const override { return false; }
};

class FrameDataHandler : public CatalogueDataHandler {
    std::vector<std::string> GetCatalogueIds() override;
    bool KeepsListeners() const override { return false; }
};

class BoardDataHandler : public CatalogueDataHandler {
    std::vector<std::string> GetCatalogueIds() override;
};

class DiceDataHandler : public CatalogueDataHandler {
    std::vector<std::string> GetCatalogueIds() override;
};

class TokenDataHandler : public CatalogueDataHandler {
    std::vector<std::string> GetCatalogueIds() override;
};

class EmoteDataHandler : public CatalogueDataHandler {
    std::vector<std::string> GetCatalogueIds() override;
};

}  // namespace Zuvo::Dadova
