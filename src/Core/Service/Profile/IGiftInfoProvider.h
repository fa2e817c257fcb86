#pragma once

#include "Core/Model/ThemeType.h"
#include "Core/Service/Profile/Gift.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Core {

using GiftPtr = std::shared_ptr<const Gift>;

class IGiftInfoProvider : public virtual Object
{
public:
    /// Cancelled when the base file or the theme step fails.
    virtual Task<> Init() = 0;
    /// The server's prices, applied at the next load; only ids and prices are read.
    virtual void UpdateGifts(std::optional<std::vector<Gift>> giftsDatas) = 0;
    /// Null for an id outside the catalogue.
    virtual Task<GiftPtr> GetGift(std::int32_t id) = 0;
    /// By price, dearest last; equal prices by sort order, highest first.
    virtual Task<std::vector<GiftPtr>> GetGifts() = 0;
    /// A free gift of the theme, or null.
    virtual Task<GiftPtr> GetRandomGiftByTheme(ThemeType themeType) = 0;
    virtual void Clear() = 0;
};

} // namespace Quadrel::Core
