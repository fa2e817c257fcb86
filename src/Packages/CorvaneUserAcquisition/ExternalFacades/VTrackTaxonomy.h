#pragma once

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneTrack/AppLoadEvents.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Metrics::UserAcquisition::ExternalFacades {

/// A count event as plain texts.
struct VTrackCountTaxonomy
{
    std::optional<std::string> EventName;
    std::optional<std::string> EventVersion;
    std::optional<std::string> Counter;
    std::optional<std::string> Kingdom;
    std::optional<std::string> Phylum;
    std::optional<std::string> Class;
    std::optional<std::string> Family;
    std::optional<std::string> Genus;
    std::optional<std::int64_t> Value;
    /// Carried, not sent.
    std::optional<std::int64_t> ClientDeviceTs;
};

/// Anything that can be told as a count event.
class VTrackTaxonomy
{
public:
    virtual ~VTrackTaxonomy() = default;
    virtual VTrackCountTaxonomy ToVTrackCountTaxonomy() const = 0;
};

} // namespace Corvane::Metrics::UserAcquisition::ExternalFacades
