/*
 * Separates working out consent from handing it over: callers can use the interface alone, while
 * the native class passes the calls on to a channel it shares.
 */
#pragma once

#include "Packages/CorvaneAds/Consent/ConsentChannel.h"

#include <map>
#include <memory>
#include <string>

namespace Corvane::Ads {

/// Hands consent flags to the ads SDK.
class IConsentManagementApplier
{
public:
    virtual ~IConsentManagementApplier() = default;

    virtual void ResetConsent() = 0;
    // The map has the shape AddConsent builds, one flag per name.
    virtual void ApplyConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) = 0;
    virtual void SetShouldCollectConsent(bool cmpShouldCollectConsent) = 0;
    // The vendor is text, the form VendorName returns, so the interface does not depend on the
    // configuration type.
    virtual void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                                      bool cmpShouldReprompt) = 0;
};

/// The applier of the native ads SDK: every call goes through the runner's consent channel.
class NativeConsentManagementApplier final : public IConsentManagementApplier
{
public:
    explicit NativeConsentManagementApplier(std::shared_ptr<IConsentChannel> channel) : _channel(std::move(channel)) {}

    void ResetConsent() override;
    void ApplyConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) override;
    void SetShouldCollectConsent(bool cmpShouldCollectConsent) override;
    void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                              bool cmpShouldReprompt) override;

private:
    // Shared ownership keeps the channel alive at least as long as the applier.
    std::shared_ptr<IConsentChannel> _channel;
};

} // namespace Corvane::Ads
