/*
 * Looks up shared assets by their text id with linear searches in which the first match wins. The
 * pointers returned are not owned by the caller.
 */
#include "Game/Configs/ConfigsCtx.h"

#include <algorithm>

namespace Game::inline Configs
{
const ConfigDetailId* ConfigsCtx::FindDetailId(std::string_view raw) const
{
    const auto found = std::ranges::find(AllDetailIds, raw, &ConfigDetailId::Raw);
    // Points into the vector, so it is valid only until the vector reallocates.
    return found == AllDetailIds.end() ? nullptr : &*found;
}

const ConfigIconId* ConfigsCtx::FindIconId(std::string_view id) const
{
    const auto found = std::ranges::find(AllIconIds, id, &ConfigIconId::Id);
    return found == AllIconIds.end() ? nullptr : &*found;
}

const ConfigFastOffer* ConfigsCtx::FindOffer(std::string_view id) const
{
    const auto found = std::ranges::find(AllOffers, id, &ConfigFastOffer::Id);
    // Points to the offer itself, which stays in place even if the vector of owners grows.
    return found == AllOffers.end() ? nullptr : found->get();
}
}
