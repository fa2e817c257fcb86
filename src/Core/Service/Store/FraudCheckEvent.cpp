/*
 * Asks the server whether the user may buy the selected product and ends the event by the status
 * in the reply. Only the None status lets the purchase go on; a refusal fails the event with its
 * own error type and shows a popup. A suspension is also tracked, and a failed request passes its
 * web error on without a popup.
 */
#include "Core/Service/Store/FraudCheckEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Store/FraudCheckRequest.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/Service/Store/ShowPurchaseRefusal.h"
#include "Core/Service/Store/StoreServices.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"
#include "Core/Utils/Util.h"
#include "Runtime/Format.h"

#include <cctype>
#include <memory>
#include <string>

namespace Quadrel::Core {

namespace {

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

// The product id is taken once, here, so a later change of selection does not alter the check.
// With nothing selected the id is empty. It is read through _s because the parameter has been
// moved from.
FraudCheckEvent::FraudCheckEvent(StoreServices services, PurchaseLocation location) :
    QueueableWebEvent(services.Web, nullptr), _s(std::move(services)),
    _productId(_s.Products->SelectedProductItem() ? _s.Products->SelectedProductItem()->Id : ""),
    _location(Runtime::EnumName(location))
{}

IWebService::Request FraudCheckEvent::GenerateRequest()
{
    return std::make_shared<FraudCheckRequest>(std::string(BuildInfo::ClientOs()), _productId,
                                               _s.User->UserId.value_or(""));
}

void FraudCheckEvent::OnWebRequestSuccess(FraudCheckResponse response)
{
    const auto status = static_cast<FraudStatus>(response.Status);
    Logger::Info("Fraud response: {0}", Runtime::EnumName(status));
    // There is no default case: a status outside those listed leaves the switch and fails the
    // event with the default error, without a popup.
    switch (status) {
    case FraudStatus::None: OnEventSucceeded(); return;
    case FraudStatus::Fraud:
        Refuse(ErrorType::IapFraudError, Util::Localized("iap_fraud_verification_failed_2"));
        return;
    case FraudStatus::Blacklisted:
        Refuse(ErrorType::IapBlacklistedError, Util::Localized("iap_fraud_verification_blacklisted_2"));
        return;
    case FraudStatus::Suspended: {
        const SuspendInfo suspension = response.GetSuspendInfo();
        TrackSuspension(suspension);
        // Only the permanent and temporary types set a text; for another type the refusal carries
        // an empty message.
        std::string message;
        if (suspension.SuspendType() == PurchaseSuspendType::Permanent)
            message = Util::Localized("fraud_check_block_user_purchase_no_limit");
        else if (suspension.SuspendType() == PurchaseSuspendType::Temp)
            message = Util::LocalizedFormat("fraud_check_block_user_purchase_till_date",
                                            Util::FormatDateTime(suspension.SuspendFinishTime()));
        Refuse(ErrorType::IapSuspendedError, message);
        return;
    }
    }
    OnEventFailed(std::make_shared<Error>(ErrorType::Default));
}

void FraudCheckEvent::OnWebRequestFailure(WebError error)
{
    OnEventFailed(std::make_shared<WebError>(error));
}

// Fails the event first and shows the popup second, so failure handlers are notified before the
// popup is requested. The message is copied into the error because the popup still needs it.
void FraudCheckEvent::Refuse(ErrorType type, std::string message)
{
    OnEventFailed(std::make_shared<Error>(type, message));
    ShowPurchaseRefusal(_s.Popups, message, false);
}

void FraudCheckEvent::TrackSuspension(const SuspendInfo& suspension) const
{
    // Tracking is optional; the refusal itself does not depend on it.
    if (!_s.Tracking)
        return;
    const DateTime end = suspension.SuspendFinishTime();
    // Value is the number of seconds left, so an end two hours away gives 7200, and an end already
    // past gives a negative number. Family joins the days, the total days and the type: 3, 10 and
    // Temp give 3:10:temp.
    _s.Tracking->Track({.Counter = "suspend",
                        .Kingdom = "popup_view",
                        .Phylum = _location,
                        .Class = Format("suspend_date:{0}", end.ToUnixSeconds()),
                        .Family = Format("{0}:{1}:{2}", suspension.SuspendDays, suspension.TotalSuspendDays,
                                         LowerCase(Runtime::EnumName(suspension.SuspendType()))),
                        .Genus = _s.User->Genus(),
                        .Value = static_cast<std::int64_t>((end - DateTime::Now()).TotalSeconds()),
                        .Attribute = _s.Device ? _s.Device->GetDeviceIdForTaxonomy() : std::string()});
}

} // namespace Quadrel::Core
