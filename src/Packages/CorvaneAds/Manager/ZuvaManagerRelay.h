#pragma once

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/Text.h"
#include "Runtime/Event.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the ads manager passes its ads' events on and traces its calls.

namespace Corvane::Ads::ManagerRelay {

/// A listener that raises `relay` with what the ad's event carried; `relay` outlives the listener, which lives as
/// long as the manager that owns both.
template <class Ad, class Relay> auto Forward(const Relay& relay)
{
    return [&relay](Ad& ad, const auto&... args) { relay.RaiseGuarded(ad, args...); };
}

/// The same without the event's arguments, for the game's events that carry only the ad.
template <class Ad, class Relay> auto ForwardSender(const Relay& relay)
{
    return [&relay](Ad& ad, const auto&...) { relay.RaiseGuarded(ad); };
}

inline void TraceCall(std::string_view className, std::string_view method,
                      std::initializer_list<std::optional<std::string>> arguments)
{
    std::vector<std::string> json;
    for (const std::optional<std::string>& argument : arguments)
        json.push_back(argument ? Quoted(*argument) : "null");
    AdLogger::Trace(className, method, json);
}

} // namespace Corvane::Ads::ManagerRelay
