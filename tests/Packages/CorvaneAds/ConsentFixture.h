/*
 * Provides the base for the consent tests: a scripted platform, a recording channel and in-memory
 * preferences, installed as the environment of ConsentManager. A test scripts the platform, acts
 * through the manager and reads the results from the channel. The three objects are shared with
 * the environment, so what a test sets on them afterwards takes effect on the running manager.
 */
#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Support/LoopTest.h"
#include "sandbox/Plugins/ConsentPlatform.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {

/// Records what consent management hands to the ads SDK.
class RecordingConsentChannel final : public IConsentChannel
{
public:
    struct Report
    {
        std::string Name;
        std::string Attributes;
    };

    void ResetConsent() override { ++Resets; }
    void ApplyConsent(const std::string& consentJson, bool isSubjectToGdpr) override
    {
        // Consent and the GDPR flag are joined into one text, as in "{} no-gdpr", so that tests
        // can compare both at once.
        Applied.push_back(consentJson + (isSubjectToGdpr ? " gdpr" : " no-gdpr"));
    }
    void ApplyDefaultConsent() override { ++Defaults; }
    void SetShouldCollectConsent(bool value) override { ShouldCollect = value; }
    void SetConsentManagementConfigAttributes(const std::string& vendor, bool enabled, bool reprompt) override
    {
        Attributes = vendor + (enabled ? " enabled" : " disabled") + (reprompt ? " reprompt" : "");
    }
    // The number and the last flag are not recorded, so tests cannot check them here.
    void ReportEvent(const std::string& name, std::int64_t, const std::string& attributes, bool) override
    {
        Reports.push_back({name, attributes});
    }
    void RaiseConsentChanged(const std::optional<ConsentManagementStatus>& status) override
    {
        Changes.push_back(status);
    }

    int Resets = 0;
    int Defaults = 0;
    std::vector<std::string> Applied;
    // Empty until the first call, which tells "never set" apart from false.
    std::optional<bool> ShouldCollect;
    std::string Attributes;
    std::vector<Report> Reports;
    std::vector<std::optional<ConsentManagementStatus>> Changes;
};

class ConsentTest : public LoopTest
{
protected:
    ConsentTest()
    {
        // The members are initialised before this body runs, so the environment receives finished
        // objects. It is installed before Instance() is first used here.
        ConsentManager::InstallEnvironment({_platform, _channel, _preferences});
        ConsentManager::Instance()->SetImplementation(Implementation::Native);
    }

    static ConsentManagementConfiguration Configuration(std::optional<std::string> controllerId = std::nullopt)
    {
        // Two services map to two networks; the expected texts in the tests, such as
        // {"applovin":false,"tapjoy":false}, follow from this mapping.
        ConsentManagementConfiguration configuration(ConsentManagementConfiguration::Implementation::Usercentrics,
                                                     "settings-1", true, false,
                                                     DpsMappings{{"t1", "tapjoy"}, {"a2", "applovin"}});
        configuration.ControllerId = std::move(controllerId);
        return configuration;
    }

    std::shared_ptr<Sandbox::ConsentPlatform> _platform = std::make_shared<Sandbox::ConsentPlatform>();
    std::shared_ptr<RecordingConsentChannel> _channel = std::make_shared<RecordingConsentChannel>();
    std::shared_ptr<Core::InMemoryPreferences> _preferences = std::make_shared<Core::InMemoryPreferences>();
};

} // namespace Corvane::Ads
