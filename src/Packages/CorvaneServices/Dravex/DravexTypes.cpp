/*
 * Gives environments their wire names and fills events and assignment results from checked
 * arguments. Both constructors check everything before they store anything, so an object holds
 * either all its values or none.
 */
#include "Packages/CorvaneServices/Dravex/DravexTypes.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

namespace Corvane::Services {

std::string WireName(DravexEnvironment environment)
{
    switch (environment) {
    case DravexEnvironment::Staging: return "staging";
    case DravexEnvironment::Development: return "development";
    case DravexEnvironment::Production: break;
    }
    // Reached by Production and also by a value outside the enumeration.
    return "production";
}

DravexEvent::DravexEvent(std::string experiment, DravexEventType type, std::string payload, StringMap attributes)
{
    Core::MultiPreconditions checks;
    checks.NotNullOrEmpty(experiment, "!string.IsNullOrEmpty(experiment)");
    checks.NotNullOrEmpty(payload, "!string.IsNullOrEmpty(payload)");
    // One empty text leaves all fields at their defaults, including a type and attributes that
    // were given.
    if (!checks.IsSuccessful())
        return;
    Experiment = std::move(experiment);
    Type = type;
    Payload = std::move(payload);
    Attributes = std::move(attributes);
}

DravexAssignmentResult::DravexAssignmentResult(std::string experiment, std::string variant,
                                               std::optional<StringMap> variables, std::optional<std::string> payload)
{
    Core::MultiPreconditions checks;
    checks.NotNullOrEmpty(experiment, "!string.IsNullOrEmpty(experiment)");
    checks.NotNullOrEmpty(variant, "!string.IsNullOrEmpty(variant)");
    checks.False(payload && payload->empty(), "payload != String.Empty");
    checks.NotNullStruct(variables, "variables");
    // A result whose arguments are rejected here has no error set, only empty values.
    // ReadAssignment therefore tests the variant and clears an empty payload before it constructs
    // one.
    if (!checks.IsSuccessful())
        return;
    _experiment = std::move(experiment);
    _variant = std::move(variant);
    _variables = std::move(*variables);
    _payload = std::move(payload);
}

} // namespace Corvane::Services
