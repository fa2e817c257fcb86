#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Tools {

/// The privacy popups of the sign-in as a player sees them, built from the real views and filled with sample data. It
/// talks to no server and lives until it is destroyed, which takes its views down.
class PrivacyScenario final : public Runtime::Object
{
public:
    enum class Screen { AgeGateRanges, AgeGateWaiting, VideoPrivacy, Suspended, DeleteRequest, PrivacyPin };

    PrivacyScenario();
    ~PrivacyScenario() override;

    /// Completes once the screen's view has loaded and been filled.
    Runtime::Task<> Show(Screen screen);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
