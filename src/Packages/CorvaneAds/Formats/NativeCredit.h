#pragma once

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"

#include <memory>
#include <string>

namespace Corvane::Ads {

/// A credit validated and acknowledged through the native SDK. Credits under validation are kept by impression id,
/// where the SDK's answer finds them.
class NativeCredit final : public Credit
{
public:
    enum class NativeMessageType : std::int32_t { CreditAvailable = 0, ValidationSuccess = 1, ValidationFailure = 2 };

    /// A credit without impression id is refused, and neither of its handlers ever runs.
    void Validate(SuccessHandler validationSuccess, FailureHandler validationFailure) override;
    void NotifyGranted() override;

    /// False without impression id; else stores the credit, replacing one of the same id.
    static bool AddCredit(const std::shared_ptr<Credit>& credit);
    static std::shared_ptr<Credit> RetrieveCredit(const OptionalText& impressionId);
    static std::shared_ptr<NativeCredit> CreateFromJson(const OptionalText& json);

    static void RegisterCallbacks();
    static void RaiseEventForNativeMessage(const OptionalText& message, int type);
    static void RaiseEventWithParameterForNativeMessage(const OptionalText& message, int type);

private:
    static void RemoveCredit(const std::string& impressionId);
};

} // namespace Corvane::Ads
