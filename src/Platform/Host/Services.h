#pragma once

#include "Runtime/MainLoop.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

/// The host's facilities, looked up by type. The desktop host provides the real ones before the game starts and tests
/// provide fakes; either way they last for one run of the app. Provide everything before other threads start.
namespace Platform {

namespace Detail {

template <typename Facility> struct Slot
{
    std::shared_ptr<Facility> Instance;
};

[[noreturn]] void ThrowNotProvided(const std::type_info& facility);

} // namespace Detail

/// Makes `instance` the answer to `Get<Facility>()`, replacing any earlier one.
template <typename Facility> void Provide(std::type_identity_t<std::shared_ptr<Facility>> instance)
{
    RunScoped<Detail::Slot<Facility>>().Instance = std::move(instance);
}

/// The facility, or null when the host has none.
template <typename Facility> std::shared_ptr<Facility> Find()
{
    return RunScoped<Detail::Slot<Facility>>().Instance;
}

/// The facility; throws `InvalidOperationException` when the host has none.
template <typename Facility> Facility& Get()
{
    const auto& instance = RunScoped<Detail::Slot<Facility>>().Instance;
    if (!instance) {
        Detail::ThrowNotProvided(typeid(Facility));
    }
    return *instance;
}

} // namespace Platform
