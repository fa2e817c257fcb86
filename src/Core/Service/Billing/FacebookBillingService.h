#pragma once

#include "Core/Service/Billing/ICanvasPayDialog.h"
#include "Core/Service/Store/IBillingService.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class IWebService;
class UserModel;

/// Sells a product through the social network's canvas payment dialog, then has the game's web API confirm the
/// payment. For a build inside the social network's web canvas; the app-store build uses `MobileBillingService`.
class FacebookBillingService final : public IBillingService
{
public:
    /// How long the payment may settle at the social network before the game's server is asked about it.
    static constexpr Runtime::TimeSpan VerificationDelay = Runtime::TimeSpan::FromSeconds(1);
    /// The dialog's error code for a payment that the player closed.
    static constexpr std::string_view CancelledErrorCode = "1383010";

    FacebookBillingService(std::shared_ptr<UserModel> user, std::shared_ptr<IWebService> web,
                           std::shared_ptr<ICanvasPayDialog> dialog);

    void Initialize() override {}
    void PurchaseItem(const ProductItem& product, std::function<void(BillingResult)> onSuccess,
                      std::function<void(BillingStatus)> onFailure) override;

    /// From 1,000,000 up to 9,999,999.
    static int GenerateRequestId();
    /// The dialog's answer as a result: `Ok` only for a completed payment.
    static BillingResult ReadAnswer(const ICanvasPayDialog::Answer& answer, const std::string& requestId);

private:
    void Verify(const std::string& productId, BillingResult paid, std::function<void(BillingResult)> onSuccess,
                std::function<void(BillingStatus)> onFailure);

    std::shared_ptr<UserModel> _user;
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<ICanvasPayDialog> _dialog;
};

} // namespace Quadrel::Core
