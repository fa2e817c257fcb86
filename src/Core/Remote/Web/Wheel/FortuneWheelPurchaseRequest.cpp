/*
 * Builds the form for "wheel/purchase" in two variants, one taking the price type from the caller
 * and one for a spin paid with an ad, which adds the ad's token and time.
 */
#include "Core/Remote/Web/Wheel/FortuneWheelPurchaseRequest.h"

namespace Quadrel::Core {

namespace {

/// "FREE", "SUPER", "AD", "TICKET", "INAPP": the member's name in capitals.
template <class E> std::string WireName(E value)
{
    std::string name(Runtime::EnumName(value));
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

FortuneWheelPurchaseRequest::FortuneWheelPurchaseRequest(WheelType wheelType, std::int32_t segment,
                                                         PriceType priceType) : FormRequest("wheel/purchase")
{
    AddParameter("wheel_type", WireName(wheelType));
    AddParameter("payment_type", WireName(priceType));
    AddParameter("segment", segment);
}

// Setting _paidWithAd is what keeps this variant, and with it the token, out of the request log.
FortuneWheelPurchaseRequest::FortuneWheelPurchaseRequest(WheelType wheelType, std::int32_t segment, std::string adToken,
                                                         std::int64_t adTimestamp) :
    FormRequest("wheel/purchase"), _paidWithAd(true)
{
    AddParameter("wheel_type", WireName(wheelType));
    AddParameter("payment_type", WireName(PriceType::Ad));
    AddParameter("segment", segment);
    AddParameter("ad_token", std::move(adToken));
    AddParameter("ad_timestamp", adTimestamp);
}

} // namespace Quadrel::Core
