#pragma once

#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

/// The outside app-analytics SDK: it tells once whether it can run, then takes named events with optional
/// parameters and a consent per kind of data use.
class IAppAnalyticsSdk : public virtual Object
{
public:
    enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
    enum class ConsentStatus { Granted, Denied };
    using Parameter = std::pair<std::string, std::variant<std::string, double>>;

    /// Answers on the main thread, in a later frame: available, or the status that keeps the SDK from running.
    virtual void CheckDependencies(std::function<void(bool available, std::string status)> done) = 0;
    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
};

} // namespace Platform
