#include "Packages/CorvaneAds/Formats/ConsentCreative.h"

#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"

namespace Corvane::Ads {

bool IsConsentCreative(const std::optional<std::string>& creativeType)
{
    return !IsBlank(creativeType) && Runtime::ToLower(*creativeType) == ConsentManager::CMP_STRING;
}

void ShowConsentCreative(const std::string& warningPrefix, std::function<void()> onDismissed)
{
    ConsentManager::Instance()->ShowFirstLayer(
        [warningPrefix, onDismissed = std::move(onDismissed)](const std::optional<std::string>& error) {
            if (!IsBlank(error))
                AdLogger::Warning(warningPrefix + "Failed to call ShowFirstLayer. Error: " + *error);
            onDismissed();
        });
}

} // namespace Corvane::Ads
