/*
 * Supplies the variables of one experiment as a plain string map, leaving the fetching and keeping
 * of the value to its base class.
 */
#pragma once

#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"

namespace Corvane::Services {

/// The experiment's variables as they stand.
class DravexRemoteConfigProvider : public DravexRemoteConfigProviderBase<StringMap>
{
public:
    DravexRemoteConfigProvider(std::shared_ptr<DravexServiceBase> dravexService, std::string experimentName,
                               std::optional<StringMap> attributes, DravexEnvironment environment, int maxRetries) :
        DravexRemoteConfigProviderBase(std::move(dravexService), std::move(experimentName))
    {
        // The base constructor takes only the service and the name. These fields must be set
        // before the first GetConfigAsync, whose fetch reads them.
        Attributes = std::move(attributes);
        Environment = environment;
        MaxRetries = maxRetries;
    }

protected:
    StringMap ParseVariables(const StringMap& variables) override { return variables; }
};

} // namespace Corvane::Services
