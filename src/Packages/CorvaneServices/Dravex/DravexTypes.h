/*
 * Defines the environments, event types, error enumerations and results of the experiment service.
 * Errors exist on two levels: a DravexResultMap fails as a whole with a DravexServiceError, and in
 * a successful one each experiment still has its own success or error. Readers therefore check
 * that the map is there, find the experiment and then check its entry, as
 * DravexRemoteConfigProviderBase does.
 */
#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Runtime/Enum.h"
#include "Runtime/OrderedMap.h"

#include <map>
#include <optional>
#include <string>

namespace Corvane::Services {

using StringMap = OrderedMap<std::string, std::string>;

// Production is zero, and so is what a value-initialised environment means.
enum class DravexEnvironment { Production = 0, Staging = 1, Development = 2 };
QUADREL_ENUM(DravexEnvironment, Production, Staging, Development)

/// "production", "staging" or "development".
std::string WireName(DravexEnvironment environment);

// LogEvents sends the member's name in lower case, View as "view", so renaming a member changes
// the request.
enum class DravexEventType { View = 0, Result = 1 };
QUADREL_ENUM(DravexEventType, View, Result)

/// Errors of a whole experiment request.
enum class DravexServiceError {
    // Also the result for an error code that matches no member and for a reply whose reader
    // throws.
    Unknown = -1,
    ImplementationError = -2,
    PathNotFound = -100,
    InvalidAuthorization = -101,
    InvalidContentType = -102,
    InvalidPayloadAssign = -103,
    SnidAndUserIdNotFound = -104,
    VyidNotFound = -105,
    InvalidPayloadAssignMulti = -106,
    InvalidMessagePayload = -107,
    ExperimentAssignmentFailure = -108,
    ClientTimeout = -109,
    // Also produced on the client when a request fails its preconditions and is not sent.
    InternalError = -110,
    LookupErrorClientidGroups = -111,
    LookupInvalidClientidGroups = -112,
    LookupErrorAttributeDefinitions = -113,
    BadGateway = -114,
    UnexpectedResult = -115,
    MaxRequestBodySizeExceeded = -116,
    // Its code is the beginning of longer ones such as "INVALID_PAYLOAD_ASSIGN_MULTI", so a text
    // search has to try those first.
    InvalidPayload = -117,
};
// DravexService fills its error table from EnumValues, so a member added above has to be listed
// here as well.
QUADREL_ENUM(DravexServiceError, Unknown, ImplementationError, PathNotFound, InvalidAuthorization, InvalidContentType,
             InvalidPayloadAssign, SnidAndUserIdNotFound, VyidNotFound, InvalidPayloadAssignMulti,
             InvalidMessagePayload, ExperimentAssignmentFailure, ClientTimeout, InternalError,
             LookupErrorClientidGroups, LookupInvalidClientidGroups, LookupErrorAttributeDefinitions, BadGateway,
             UnexpectedResult, MaxRequestBodySizeExceeded, InvalidPayload)

/// Errors of one experiment's assignment.
enum class AssignmentError {
    // Also reported for an assignment whose variant is empty.
    Unknown = -1,
    InternalError = -2,
    ChannelAssignmentFailure = -3,
    ChannelNotFound = -4,
    UnableToCreateChannelController = -5,
    ExperimentDoesNotExist = -6,
    RequiredAttributesUnavailable = -7,
    PlatformNotFound = -8,
    ConfigurationNotFound = -9,
    VariantAssignmentFailure = -10,
    VariantNotFound = -11,
    SelvikRecommendationFailure = -12,
    UnableToGenerateEventPayloadMessage = -13,
    UnableToGenerateEventPayloadMac = -14,
};
QUADREL_ENUM(AssignmentError, Unknown, InternalError, ChannelAssignmentFailure, ChannelNotFound,
             UnableToCreateChannelController, ExperimentDoesNotExist, RequiredAttributesUnavailable, PlatformNotFound,
             ConfigurationNotFound, VariantAssignmentFailure, VariantNotFound, SelvikRecommendationFailure,
             UnableToGenerateEventPayloadMessage, UnableToGenerateEventPayloadMac)

/// Errors of one experiment's event.
enum class LogEventError {
    Unknown = -1,
    InternalError = -2,
    // The same name is -6 in AssignmentError and -3 here, so a number means something only
    // together with its enumeration.
    ExperimentDoesNotExist = -3,
    PlatformNotFound = -4,
    ConfigurationNotFound = -5,
    NoEventType = -6,
    InvalidAssignEvent = -7,
    InvalidEventPayload = -8,
    InvalidEventPayloadExperiment = -9,
    InvalidEventPayloadEnvironment = -10,
    InvalidEventPayloadMac = -11,
    MissingEventPayload = -12,
    InvalidTrackingId = -13,
    InvalidPayloadEvents = -14,
    InvalidPayloadLogMulti = -15,
};
QUADREL_ENUM(LogEventError, Unknown, InternalError, ExperimentDoesNotExist, PlatformNotFound, ConfigurationNotFound,
             NoEventType, InvalidAssignEvent, InvalidEventPayload, InvalidEventPayloadExperiment,
             InvalidEventPayloadEnvironment, InvalidEventPayloadMac, MissingEventPayload, InvalidTrackingId,
             InvalidPayloadEvents, InvalidPayloadLogMulti)

/// A "view" or "result" event of one experiment. Without an experiment or a payload it holds nothing.
struct DravexEvent
{
    DravexEvent(std::string experiment, DravexEventType type, std::string payload, StringMap attributes);

    std::string Experiment;
    // Remains View when the constructor rejects its arguments, so the type alone does not show
    // that an event is filled.
    DravexEventType Type = DravexEventType::View;
    std::string Payload;
    StringMap Attributes;
};

/// The variant and variables that one experiment assigns to the player, or why it assigns none.
class DravexAssignmentResult : public Core::Result<AssignmentError>
{
public:
    DravexAssignmentResult() = default;
    /// A success; its values are kept only when the experiment and variant are not empty, the payload is absent
    /// or not empty, and the variables are given.
    DravexAssignmentResult(std::string experiment, std::string variant, std::optional<StringMap> variables,
                           std::optional<std::string> payload);
    // Leaves the experiment name empty, so code that files the result under a name takes it from
    // the reply.
    explicit DravexAssignmentResult(Core::TypedErrorInfoPtr<AssignmentError> error) :
        Core::Result<AssignmentError>(std::move(error))
    {}

    const std::string& Experiment() const { return _experiment; }
    const std::string& Variant() const { return _variant; }
    // Empty for an error as well as for an assignment without variables; IsSuccessful tells them
    // apart.
    const StringMap& Variables() const { return _variables; }
    const std::optional<std::string>& Payload() const { return _payload; }

private:
    std::string _experiment;
    std::string _variant;
    StringMap _variables;
    // Absent or non-empty, because the constructor keeps no values when it is given an empty
    // payload.
    std::optional<std::string> _payload;
};

/// The outcome of a whole request: one entry per experiment, or the request's error.
template <class TValue> class DravexResultMap : public Core::Result<DravexServiceError>
{
public:
    using Map = std::map<std::string, TValue>;

    // An empty map still counts as an answered request: Entries is then present with nothing in
    // it.
    explicit DravexResultMap(Map entries) : _entries(std::move(entries)) {}
    explicit DravexResultMap(Core::TypedErrorInfoPtr<DravexServiceError> error) :
        Core::Result<DravexServiceError>(std::move(error))
    {}

    /// Absent for a failed request.
    const std::optional<Map>& Entries() const { return _entries; }

private:
    // Set only by the constructor that takes entries, so its presence tells an answered request
    // from a failed one.
    std::optional<Map> _entries;
};

class AssignmentsResult : public DravexResultMap<DravexAssignmentResult>
{
public:
    using DravexResultMap::DravexResultMap;
    const std::optional<Map>& Assignments() const { return Entries(); }
};

// An event's entry carries success or an error and no further value.
class LogEventsResult : public DravexResultMap<Core::Result<LogEventError>>
{
public:
    using DravexResultMap::DravexResultMap;
    const std::optional<Map>& LoggedEvents() const { return Entries(); }
};

} // namespace Corvane::Services
