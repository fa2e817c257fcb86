/*
 * Declares the applier that relays consent calls to a channel handed over at construction.
 */
#pragma once

#include "Packages/CorvaneAds/Consent/IConsentChannel.h"
#include "Packages/CorvaneAds/Consent/IConsentManagementApplier.h"

#include <map>
#include <memory>
#include <string>

namespace Corvane::Ads {

/// The applier of the native ads SDK: every call goes through the runner's consent channel.
class NativeConsentManagementApplier final : public IConsentManagementApplier
{
public:
    // The channel may be null; every call on the applier then has no effect, and the caller gets
    // no sign of it.
    explicit NativeConsentManagementApplier(std::shared_ptr<IConsentChannel> channel) : _channel(std::move(channel)) {}

    void ResetConsent() override;
    void ApplyConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) override;
    void SetShouldCollectConsent(bool cmpShouldCollectConsent) override;
    void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                              bool cmpShouldReprompt) override;

private:
    // Shared ownership keeps the channel alive for as long as this applier exists.
    std::shared_ptr<IConsentChannel> _channel;
};

} // namespace Corvane::Ads
