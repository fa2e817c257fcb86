/*
 * An abstract boundary that lets consent code send network flags and settings to the ads SDK
 * without knowing which engine receives them.
 */
#pragma once

#include "Packages/CorvaneAds/Consent/IConsentChannel.h"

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
    // Keys are network names; true means granted, false refused.
    virtual void ApplyConsent(const std::map<std::string, bool>& consentStatuses, bool isSubjectToGdpr) = 0;
    virtual void SetShouldCollectConsent(bool cmpShouldCollectConsent) = 0;
    virtual void SetConsentManagementConfigAttributes(const std::string& vendor, bool cmpEnabled,
                                                      bool cmpShouldReprompt) = 0;
};

} // namespace Corvane::Ads
