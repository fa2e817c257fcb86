#pragma once

#include "Platform/Json/Json.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The promotion that an attribution link carries as JSON in one of its sub-parameters.
struct PromoComplexData
{
    std::string Type;
    std::int32_t EventId = 0;
    std::string Token;

    void MapJson(Platform::JsonFields& json);
    /// "type: ..., event_id: ..., token: ..." with the token masked: it redeems the gift.
    std::string ToString() const;
};

/// Turns the parameters of an attribution deep link into the game's own link: an invitation when the link names a
/// referrer, otherwise the gift of the first promotion found in the sub-parameters. The gift token never reaches the
/// log; values go into the game's link percent-encoded, so none can add parameters to it.
class AttributionDeepLinks
{
public:
    static constexpr std::string_view InvitationLinkPrefix = "merrowin-quadrel://invitation_by_link?deep_link_sub1=";
    static constexpr std::string_view GiftLinkPrefix = "merrowin-quadrel://gift_by_link?eventId=";
    static constexpr std::string_view MaskedValue = "***";

    using FlatParameters = std::map<std::string, std::string, std::less<>>;

    /// The game's link; none for no parameters, or parameters with neither a referrer nor a promotion.
    static std::optional<std::string> GameLinkOf(const Platform::JsonValue::Members* parameters);
    /// The first promotion with a type and a token, in the order the sub-parameters are searched.
    static std::optional<PromoComplexData> FindPromotion(const FlatParameters& parameters);
    /// The text with the value of every JSON "token" member in it masked.
    static std::string MaskTokens(std::string_view text);
};

} // namespace Quadrel::Core
