#pragma once

#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneAds/Native/NativeHandle.h"
#include "Runtime/Object.h"

namespace Corvane::Ads {

/// The native twin of a user context: owns the SDK's user context and sends it every change, one call each. Its
/// inherited getters are not kept up to date; readers use the managed record.
class NativeUserContext : public UserContext
{
public:
    NativeUserContext();
    /// Copies the source's values that are not blank, then always its auth info and every targeting parameter.
    explicit NativeUserContext(UserContext& source);

    const NativeHandle& Handle() const { return _handle; }

    void SetAppNetworkUserId(OptionalText value) override;
    OptionalText PlayerId() const override;
    /// Stores the player id as the current one and sends it; after the mediator-initialised notice a new auth
    /// session and consent run follow, before that the completion is raised at once.
    void SetPlayerId(OptionalText value) override;
    void SetVLiveId(OptionalText value) override;
    void SetVLiveToken(OptionalText value) override;
    void SetFacebookId(OptionalText value) override;
    void SetFacebookToken(OptionalText value) override;
    void SetRukId(OptionalText value) override;
    void SetRukToken(OptionalText value) override;
    void SetUserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken, OptionalText snUId) override;
    void AddCustomTargetingParameter(const TargetingParameter& parameter) override;
    void RemoveCustomTargetingParameter(const std::string& key) override;
    void RemoveAllCustomTargetingParameters() override;

private:
    NativeHandle _handle;
};

} // namespace Corvane::Ads
