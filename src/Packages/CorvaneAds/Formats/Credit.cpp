/*
 * Parses the SDK's reward answers from JSON and holds the process side of a credit: the event that
 * announces it and the handler lists that its validation runs. A parser given no text returns
 * nothing, so callers must check before reading fields.
 */
#include "Packages/CorvaneAds/Formats/Credit.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Runtime/Format.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Strings.h"

namespace Corvane::Ads {

using namespace JsonFields;

namespace {

struct CreditState
{
    Event<const std::shared_ptr<Credit>&> CreditAvailable;
};

CreditState& State()
{
    return RunScoped<CreditState>();
}

} // namespace

// A missing type is worth nothing, and both sides are lowered before comparing, so "No_Reward" and
// "NO_REWARD" both give false while "coins" gives true.
bool Reward::HasWorth() const
{
    return type && Runtime::ToLower(*type) != Runtime::ToLower(NO_REWARD_TYPE);
}

std::optional<Reward> Reward::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    const Core::VariantMap object = ParseObject(*json);
    return Reward{Text(object, "type"), Text(object, "value"), Text(object, "validity"),
                  Text(object, "validitySignature")};
}

std::optional<RewardMsg> RewardMsg::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    const Core::VariantMap object = ParseObject(*json);
    // The reward is taken as text and parsed in a second pass; when there is none, the message
    // still exists with an empty reward.
    return RewardMsg{Text(object, "impressionId"), Reward::CreateFromJson(Text(object, "reward"))};
}

std::optional<RewardErrorMsg> RewardErrorMsg::CreateFromJson(const OptionalText& json)
{
    if (!json)
        return std::nullopt;
    const Core::VariantMap object = ParseObject(*json);
    return RewardErrorMsg{Text(object, "impressionId"), Text(object, "errorCode"), Text(object, "errorMsg")};
}

Event<const std::shared_ptr<Credit>&>& Credit::CreditAvailable()
{
    return State().CreditAvailable;
}

bool Credit::IsCreditAvailableSet()
{
    return State().CreditAvailable.HasListeners();
}

void Credit::InvokeCreditAvailable(const std::shared_ptr<Credit>& credit)
{
    State().CreditAvailable.Raise(credit);
}

void Credit::InvokeValidationSuccess(const std::optional<Reward>& reward)
{
    // Runs over a copy, so a handler may reset or extend the list without breaking the loop.
    for (const SuccessHandler& handler : std::vector(_success))
        handler(reward);
}

void Credit::InvokeValidationFailure(const OptionalText& errorCode, const OptionalText& errorMessage)
{
    for (const FailureHandler& handler : std::vector(_failure))
        handler(errorCode, errorMessage);
}

} // namespace Corvane::Ads
