#pragma once

#include "Platform/Sdks/IAppAnalyticsSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace Sandbox {

/// A stand-in app-analytics SDK: available unless told otherwise, answering on the next frame; it records the
/// events and the consent it was given.
class AppAnalyticsSdk final : public Platform::IAppAnalyticsSdk
{
public:
    struct LoggedEvent
    {
        std::string Name;
        std::vector<Parameter> Parameters;
    };

    /// When set, the dependency check reports this status and no availability.
    std::optional<std::string> UnavailableStatus;

    void CheckDependencies(std::function<void(bool available, std::string status)> done) override;
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override { Consent = consent; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override
    {
        Events.push_back({name, parameters});
    }

    std::map<ConsentType, ConsentStatus> Consent;
    std::vector<LoggedEvent> Events;
};

} // namespace Sandbox
