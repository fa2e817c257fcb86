/*
 * Declares the service that stands between the partner list, the code entry and the web service.
 * Callers subscribe through the accessors, which return references to the member events, so a
 * subscription is tied to this object. The collaborators come in once through the constructor and
 * are passed on to each ticket that VerifyCode creates.
 */
#pragma once

#include "Core/Service/Partner/IPartnerService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kvr::RemoteLogging {
class IRemoteLogger;
}

namespace Quadrel::Core {

class IWebService;
class UserModel;

/// Keeps the partners the web API lists, sends typed or linked codes to them and reports each outcome.
class PartnerService final : public IPartnerService
{
public:
    struct Services
    {
        // When null, VerifyCode fails each code without sending anything.
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger> RemoteLogger;
        /// The integrity salt of partner requests, shared with the web API.
        std::string Salt;
        // May be empty: the key itself then serves as the text.
        std::function<std::string(std::string_view key)> Localize;
    };

    explicit PartnerService(Services services) : _services(std::move(services)) {}

    Event<>& OnPartnersReceived() override { return _onPartnersReceived; }
    Event<PartnerType>& OnPartnerCodeSucceed() override { return _onPartnerCodeSucceed; }
    Event<PartnerType, ErrorPtr>& OnPartnerCodeFailed() override { return _onPartnerCodeFailed; }
    bool IsShowFriendGiftChipActive() const override { return _isShowFriendGiftChipActive; }
    void SetPartners(std::vector<PartnerData> partnerData) override;
    void VerifyCode(PartnerType partnerType, const std::string& code) override;
    std::optional<PartnerData> GetPartner(PartnerType partnerType) const override;
    void SetFriendGiftChipStatus(bool isActive) override { _isShowFriendGiftChipActive = isActive; }

private:
    std::string Localized(std::string_view key) const;

    Services _services;
    // Has no value until the first SetPartners; a received but empty list is a different state,
    // though GetPartner finds nothing in either.
    std::optional<std::vector<PartnerData>> _partners;
    bool _isShowFriendGiftChipActive = false;
    Event<> _onPartnersReceived;
    Event<PartnerType> _onPartnerCodeSucceed;
    Event<PartnerType, ErrorPtr> _onPartnerCodeFailed;
};

} // namespace Quadrel::Core
