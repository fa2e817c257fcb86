#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

// A rewarded impression's credit: announced by the SDK when the player has watched to the end, validated through
// the SDK before anything is granted, and reported processed once granted or once it can never be.

namespace Corvane::Ads {

/// What a validated credit is worth.
struct Reward
{
    static constexpr std::string_view NO_REWARD_TYPE = "NO_REWARD";

    OptionalText type;
    OptionalText value;
    OptionalText validity;
    OptionalText validitySignature;

    /// False for no type and for "NO_REWARD" in any case.
    bool HasWorth() const;
    static std::optional<Reward> CreateFromJson(const OptionalText& json);
};

/// The SDK's answer to a successful validation.
struct RewardMsg
{
    OptionalText impressionId;
    std::optional<Ads::Reward> reward;

    static std::optional<RewardMsg> CreateFromJson(const OptionalText& json);
};

/// The SDK's answer to a failed validation.
struct RewardErrorMsg
{
    OptionalText impressionId;
    OptionalText errorCode;
    OptionalText errorMsg;

    static std::optional<RewardErrorMsg> CreateFromJson(const OptionalText& json);
};

class Credit : public virtual Object
{
public:
    static constexpr std::string_view E_W2E_EXCEEDED_LIMIT_FOR_TIME_PERIOD = "40961";
    static constexpr std::string_view E_W2E_INVALID_SIGNATURE = "40962";
    static constexpr std::string_view E_W2E_EXPIRED_CLAIM = "40963";
    static constexpr std::string_view E_W2E_REWARD_CLAIMED = "40964";

    using SuccessHandler = std::function<void(const std::optional<Reward>&)>;
    using FailureHandler = std::function<void(const OptionalText& errorCode, const OptionalText& errorMessage)>;

    /// Every credit the SDK announces; the ads manager listens from its start.
    static Event<const std::shared_ptr<Credit>&>& CreditAvailable();
    static bool IsCreditAvailableSet();
    static void InvokeCreditAvailable(const std::shared_ptr<Credit>& credit);

    OptionalText ImpressionId;
    OptionalText ProviderPayload;
    OptionalText ProviderPayloadSignature;
    OptionalText RewardClaim;
    OptionalText RewardClaimSignature;
    OptionalText SlotName;
    OptionalText SurfaceName;

    bool IsValidationSuccessSet() const { return !_success.empty(); }
    void ResetValidationSuccess() { _success.clear(); }
    void InvokeValidationSuccess(const std::optional<Reward>& reward);
    bool IsValidationFailureSet() const { return !_failure.empty(); }
    void ResetValidationFailure() { _failure.clear(); }
    void InvokeValidationFailure(const OptionalText& errorCode, const OptionalText& errorMessage);

    virtual void Validate(SuccessHandler validationSuccess, FailureHandler validationFailure) = 0;
    /// Tells the SDK that the credit is processed, so that it stops offering it.
    virtual void NotifyGranted() = 0;

protected:
    std::vector<SuccessHandler> _success;
    std::vector<FailureHandler> _failure;
};

/// What the game hears of a credit.
struct CreditEventArgs
{
    OptionalText SlotName;
    OptionalText SurfaceName;
};

struct CreditFailureEventArgs : CreditEventArgs
{
    CreditFailureEventArgs(OptionalText slotName, OptionalText surfaceName, OptionalText errorCode,
                           OptionalText errorMessage) :
        CreditEventArgs{std::move(slotName), std::move(surfaceName)}, ErrorCode(std::move(errorCode)),
        ErrorMessage(std::move(errorMessage))
    {}

    OptionalText ErrorCode;
    OptionalText ErrorMessage;
};

struct CreditSuccessEventArgs : CreditEventArgs
{
    CreditSuccessEventArgs(OptionalText slotName, OptionalText surfaceName, OptionalText rewardType,
                           OptionalText rewardValue, OptionalText rewardValidity,
                           OptionalText rewardValiditySignature) :
        CreditEventArgs{std::move(slotName), std::move(surfaceName)}, RewardType(std::move(rewardType)),
        RewardValue(std::move(rewardValue)), RewardValidity(std::move(rewardValidity)),
        RewardValiditySignature(std::move(rewardValiditySignature))
    {}

    OptionalText RewardType;
    OptionalText RewardValue;
    OptionalText RewardValidity;
    OptionalText RewardValiditySignature;
};

} // namespace Corvane::Ads
