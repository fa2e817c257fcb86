#pragma once

#include "Core/Service/Profile/GiftInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/View/Interface/Profile/IGiftSectionListener.h"
#include "Core/View/Interface/Profile/IProfileSectionView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quadrel::Core {

/// What decides which gift cards can be pressed.
struct GiftCardState
{
    std::int64_t Stake = 0;
    std::int64_t Chips = 0;
    /// The gift the shown player holds at the table.
    GiftPtr CurrentGift;
    bool IsMe = false;
    bool IsWaiting = false;
};

class IGiftSectionView : public IProfileSectionView
{
public:
    virtual void SetListener(Handle<IGiftSectionListener> listener) = 0;
    virtual void SetData(std::map<GiftCategory, std::vector<GiftPtr>> giftsByCategory, SpriteAtlasPtr atlas,
                         SpriteAtlasPtr themeAtlas, const GiftCardState& state) = 0;
    virtual void RefreshAdapters(const GiftCardState& state) = 0;
};

/// Whether a gift card can be pressed: the player's own profile and anyone's take any gift; a player who holds a
/// permanent gift takes only a dearer permanent one. Nothing while a choice waits for its answer.
bool IsGiftSelectable(const Gift& gift, const GiftCardState& state);

} // namespace Quadrel::Core
