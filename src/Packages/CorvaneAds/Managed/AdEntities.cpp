/*
 * Maps enum values to their member names through the tables of DescribeEnum, and holds the line
 * item operations that the header leaves undefined. The overloads all go through one template, so
 * a new enum needs only its table and one more overload.
 */
#include "Packages/CorvaneAds/Managed/AdEntities.h"

namespace Corvane::Ads::Managed {

namespace {

template <Runtime::NamedEnum E> std::string_view NameOf(E value)
{
    // The index found in Values is used again in Names, so both must list the members in the same
    // order.
    const auto& table = DescribeEnum(value);
    for (std::size_t index = 0; index < table.Values.size(); ++index)
        if (table.Values[index] == value)
            return Runtime::Detail::NameAt(table.Names, index);
    return {};
}

} // namespace

std::string_view MemberName(AdSlotType type)
{
    return NameOf(type);
}
std::string_view MemberName(AdCreativeType type)
{
    return NameOf(type);
}
std::string_view MemberName(PayloadType type)
{
    return NameOf(type);
}
std::string_view MemberName(ProgressType type)
{
    return NameOf(type);
}
std::string_view MemberName(ContentClassType type)
{
    return NameOf(type);
}
std::string_view MemberName(ImagePlacementType type)
{
    return NameOf(type);
}
std::string_view MemberName(RichPlacementType type)
{
    return NameOf(type);
}

void LineItem::OverrideRequestIdAndResetAttemptedLoad(const std::string& requestId)
{
    // Both ids take the same text, which replaces the impression id read from the answer.
    RequestId = requestId;
    ImpressionId = requestId;
    _hasAttemptedLoad = false;
}

bool LineItem::HasAdContent() const
{
    return CreativeType == AdCreativeType::Cmp || !AdContents.empty();
}

std::string LineItem::GetIncentivizedToastMsg() const
{
    const auto found = IncentivizedLocalizations.find(std::string(W2E_CONGRATS_MESSAGE_KEY));
    return found != IncentivizedLocalizations.end() ? found->second : std::string();
}

} // namespace Corvane::Ads::Managed
