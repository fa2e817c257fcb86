#pragma once

#include "Packages/CorvaneAds/Runner/AdsRunnerShared.h"
#include "Runtime/MainLoop.h"

#include <optional>
#include <string>

namespace Corvane::Ads {

/// The managed engine's runner as the live device information sees it: only its mediator's name, which is that of
/// the runner base's default mediator while no managed runner has made a mediator (always, in the game).
struct UniZuvaAdsRunner
{
    static std::string MediatorString()
    {
        if (const std::optional<std::string>& name = MediatorName())
            return *name;
        return EnumName(AdsRunnerShared::Current().DefaultMediatorType);
    }
    /// Set by the managed runner when it makes or drops its mediator.
    static void SetMediatorName(std::optional<std::string> name) { MediatorName() = std::move(name); }

private:
    struct ManagedMediator
    {
        std::optional<std::string> Name;
    };
    static std::optional<std::string>& MediatorName() { return Runtime::RunScoped<ManagedMediator>().Name; }
};

} // namespace Corvane::Ads
