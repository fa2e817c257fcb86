#pragma once

#include "Core/Service/Legal/ILegalDataProvider.h"

#include <memory>
#include <string>

namespace Corvane::Services {
class CompliancePinCacheBase;
}

namespace Quadrel::Core {

class CorvaneModel;
class OptimizationServiceBase;

/// Keeps the privacy state that each web login reports and builds the privacy portal's addresses from the player's
/// compliance PIN. Every address operation answers empty text when the PIN cannot be had, so that a caller's
/// loading overlay always comes down.
class LegalProvidingController final : public ILegalDataProvider
{
public:
    struct Dependencies
    {
        /// Looked up at each use: the maker's kit builds its services after this one exists.
        std::function<std::shared_ptr<Corvane::Services::CompliancePinCacheBase>()> PinCache;
        std::shared_ptr<CorvaneModel> Corvane;
        std::shared_ptr<OptimizationServiceBase> Experiments;
    };

    explicit LegalProvidingController(Dependencies dependencies);

    GdprState GetGdprState() const override { return _gdprState; }
    void InitializeLegalData(std::string popupUrl, std::string privacySiteUrl, std::string customerSupportUrl,
                             std::int32_t gdprStatus) override;
    Task<std::string> GetAccountDeleteUrl() override;
    Task<std::string> GetDataRequestUrl() override;
    Event<>& OnGdprDataInitialized() override { return _onGdprDataInitialized; }
    CcpaState GetCcpaState() const override;
    Task<std::string> GetCcpaUrl() override;

    /// 1 and 3 are a deletion in progress, 2 a suspension, anything else none.
    static GdprState ToGdprState(std::int32_t status);
    static CcpaState ToCcpaState(std::string_view variant);

    const std::string& CustomerSupportUrl() const { return _customerSupportUrl; }

private:
    /// The PIN, or nothing when the lookup failed (logged under `operation`).
    Task<std::optional<std::string>> Pin(std::string operation);
    Task<std::string> PortalAddress(std::string operation, std::optional<std::string> path,
                                    std::optional<std::string> locale);

    Dependencies _d;
    GdprState _gdprState = GdprState::None;
    std::string _popupUrl;
    std::string _privacySiteUrl;
    std::string _customerSupportUrl;
    Event<> _onGdprDataInitialized;
};

} // namespace Quadrel::Core
