#pragma once

#include "Core/Service/LoginWithEmail/ILoginWithEmailAnalytics.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Core/Utils/IClearable.h"

#include <memory>

namespace Quadrel::Core {

class IMellicService;
class ITrackService;
class IWebService;
class UserModel;

/// Runs the e-mail proof of the sign-in: checks that the address may sign in, has a code mailed, trades the code for
/// an e-mail token and announces the completed proof. Neither the code nor the token is ever logged.
class LoginWithEmailService final : public ILoginWithEmailService, public ILoginWithEmailAnalytics, public IClearable
{
public:
    static constexpr std::string_view INTERNAL_COUNTER = "login_with_mail";
    static constexpr std::string_view LEGAL_COUNTER = "mellic_auth";
    static constexpr std::string_view LEGAL_KINGDOM = "email_attribution";
    static constexpr std::string_view LEGAL_PHYLUM_ATTRIBUTION = "attribution";
    static constexpr std::string_view LEGAL_PHYLUM_VERIFICATION = "verification";

    LoginWithEmailService(std::shared_ptr<IWebService> webService, std::shared_ptr<IMellicService> mellic,
                          std::shared_ptr<ITrackService> tracking, std::shared_ptr<UserModel> user);

    bool IsDisabled() const override { return false; }
    const std::string& GetEnteredEmail() const override { return _email; }
    Task<bool> IsEmailValid(std::string email) override;
    Task<std::pair<bool, std::int32_t>> ValidateEmailCode(std::string code, std::string email) override;
    Task<std::pair<bool, std::int32_t>> RequestCodeToEmail(std::string email) override;
    void CancelLoginWithEmailProcess() override;
    const std::optional<std::string>& MellicAccessToken() const override { return _mellicAccessToken; }
    const std::optional<std::string>& EmailAddress() const override { return _emailAddress; }
    std::int32_t ConnectedMailCountToDevice() const override { return _connectedMailCount; }
    void SetConnectedMailCountToDevice(std::int32_t count) override { _connectedMailCount = count; }

    void TriggerInternalClickEvent(const std::string& email) override;
    void TriggerInternalVerifyEvent(const std::string& email, bool verifyResult) override;
    void TriggerLegalEnterEmailEvent(const std::string& classString, const std::string& family) override;
    void TriggerLegalVerificationEvent(const std::string& classString, const std::string& family) override;

    /// The address being proven is forgotten; the proof itself stays for the sign-in that follows.
    void Clear() override { _email.clear(); }

private:
    void TrackInternal(std::string_view kingdom, const std::string& email);

    std::shared_ptr<IWebService> _webService;
    std::shared_ptr<IMellicService> _mellic;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
    std::string _email;
    std::optional<std::string> _mellicAccessToken;
    std::optional<std::string> _emailAddress;
    std::int32_t _connectedMailCount = 0;
};

} // namespace Quadrel::Core
