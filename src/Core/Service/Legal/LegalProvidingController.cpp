/*
 * Turns the web login's status number and the experiment's variant into privacy states, and
 * assembles portal addresses on demand. Each address waits for `Pin` first, which turns a failed
 * lookup into an empty optional, and then adds the two ids from the model. `GetCcpaUrl` also uses
 * the site address stored by `InitializeLegalData`, so that call has to come before it; the other
 * two pages get their address from `ComplianceUtils`.
 */
#include "Core/Service/Legal/LegalProvidingController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Service/Optimization/CcpaExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Packages/CorvaneServices/Common/PercentEncoding.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCacheBase.h"
#include "Packages/CorvaneServices/Compliance/ComplianceUtils.h"

namespace Quadrel::Core {

LegalProvidingController::LegalProvidingController(Dependencies dependencies) : _d(std::move(dependencies)) {}

GdprState LegalProvidingController::ToGdprState(std::int32_t status)
{
    // The login's numbers differ from the enum's: status 1 becomes `Deleted`, whose value is 2,
    // and status 2 becomes `Suspended`, whose value is 1. A plain cast would swap the two.
    switch (status) {
    case 1:
    case 3: return GdprState::Deleted;
    case 2: return GdprState::Suspended;
    default: return GdprState::None;
    }
}

CcpaState LegalProvidingController::ToCcpaState(std::string_view variant)
{
    // The match is exact and case-sensitive, so a variant spelled in another way ends as `None`.
    if (variant == "OptedIn")
        return CcpaState::OptedIn;
    if (variant == "OptedOut")
        return CcpaState::OptedOut;
    if (variant == "InCaNoStatus")
        return CcpaState::InCaNoStatus;
    return CcpaState::None;
}

void LegalProvidingController::InitializeLegalData(std::string popupUrl, std::string privacySiteUrl,
                                                   std::string customerSupportUrl, std::int32_t gdprStatus)
{
    _popupUrl = std::move(popupUrl);
    _privacySiteUrl = std::move(privacySiteUrl);
    _customerSupportUrl = std::move(customerSupportUrl);
    _gdprState = ToGdprState(gdprStatus);
    // Raised last, so that a handler which reads `GetGdprState` finds the new state.
    _onGdprDataInitialized.RaiseGuarded();
}

CcpaState LegalProvidingController::GetCcpaState() const
{
    // Worked out at each call, so a change of variant needs no refresh here. A missing service and
    // a missing experiment both read as `None`.
    const auto experiment = _d.Experiments ? _d.Experiments->GetExperiment<CcpaExperiment>() : nullptr;
    return experiment ? ToCcpaState(experiment->Variant()) : CcpaState::None;
}

Task<std::optional<std::string>> LegalProvidingController::Pin(std::string operation)
{
    const auto cache = _d.PinCache ? _d.PinCache() : nullptr;
    if (!cache) {
        Logger::Error("[LegalProvidingController] {0}: no PIN service", operation);
        co_return std::nullopt;
    }
    // A failed result and a thrown exception are logged and end in the same empty answer, which
    // leaves the callers a single check.
    try {
        const auto result = co_await cache->Get(std::nullopt);
        if (result.IsSuccessful())
            co_return result.SuccessValue();
        Logger::Error("[LegalProvidingController] {0}: the PIN could not be had: {1}", operation,
                      result.ErrorValue().ToString());
    } catch (const std::exception& error) {
        Logger::Error("[LegalProvidingController] {0}: the PIN could not be had: {1}", operation, error.what());
    }
    co_return std::nullopt;
}

Task<std::string> LegalProvidingController::PortalAddress(std::string operation, std::optional<std::string> path,
                                                          std::optional<std::string> locale)
{
    const auto pin = co_await Pin(std::move(operation));
    if (!pin)
        co_return std::string();
    // Without a model both ids become 0 and the address is still built.
    const std::string appId = std::to_string(_d.Corvane ? _d.Corvane->AppId : 0);
    const std::string vyid = std::to_string(_d.Corvane ? _d.Corvane->Vyid : 0);
    co_return Corvane::Services::ComplianceUtils::PortalUrlAutoLogin(appId, vyid, *pin, path, locale);
}

Task<std::string> LegalProvidingController::GetAccountDeleteUrl()
{
    return PortalAddress("GetAccountDeleteUrl", "request/delete", std::nullopt);
}

Task<std::string> LegalProvidingController::GetDataRequestUrl()
{
    return PortalAddress("GetDataRequestUrl", std::nullopt, "en");
}

Task<std::string> LegalProvidingController::GetCcpaUrl()
{
    const auto pin = co_await Pin("GetCcpaUrl");
    if (!pin || pin->empty())
        co_return std::string();
    const std::string appId = std::to_string(_d.Corvane ? _d.Corvane->AppId : 0);
    const std::string vyid = std::to_string(_d.Corvane ? _d.Corvane->Vyid : 0);
    // With a site address "S/", ids 7 and 42 and PIN "1234" this gives
    // "S/app/7/player/42/ccpa?playerPin=1234&locale=en". The site address has to end in a slash,
    // since none is added. The PIN is encoded because a raw `&` would end the query parameter.
    co_return _privacySiteUrl + "app/" + appId + "/player" + "/" + vyid +
        "/ccpa?playerPin=" + Corvane::Services::PercentEncode(*pin, "") + "&locale=en";
}

} // namespace Quadrel::Core
