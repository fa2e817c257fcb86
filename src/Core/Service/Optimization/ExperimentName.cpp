/*
 * Supplies the experiment names as one shared list.
 */
#include "Core/Service/Optimization/ExperimentName.h"

namespace Quadrel::Core {

const std::vector<std::string>& ExperimentName::AllExperiments()
{
    // Built on the first call and then reused, so later calls copy nothing and the returned
    // reference stays valid. The order here is the order callers see, and a new name constant has
    // to be added here too before it appears in the list.
    static const std::vector<std::string> names{RegionalAgeGate,
                                                SpecialTheme,
                                                Ccpa,
                                                WatchAdPopup,
                                                MainLogo,
                                                Vedozo,
                                                PrivacyPolicyUpdate,
                                                MellicCollectEmailsDisabledCountries,
                                                MarketingConsentToggleInitialConfig,
                                                RemoteLoggerConfig,
                                                VppaDialog,
                                                ContinuousPlay};
    return names;
}

} // namespace Quadrel::Core
