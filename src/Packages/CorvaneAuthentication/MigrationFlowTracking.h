#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/MigrationFlowTrackingBase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"

#include <memory>

namespace Corvane::Services::Track {

class TrackServiceBase;

} // namespace Corvane::Services::Track

namespace Corvane::Authentication {

namespace Impl {

/// Numbered by a counter of its own, apart from the sign-in steps.
class MigrationFlowTracking final : public MigrationFlowTrackingBase
{
public:
    explicit MigrationFlowTracking(std::shared_ptr<Services::Track::TrackServiceBase> trackService);

    void MigrationStep(TrackMigrateState state, TrackMigrateInfo info, TrackMigrateSource source,
                       ContextOrError contextOrError) override;
    void MigrationStep(TrackMigrateAction action, ContextOrError contextOrError) override;

private:
    std::shared_ptr<Services::Track::TrackServiceBase> _trackService;
    std::int32_t _sessionCounter = 1;
};

} // namespace Impl

} // namespace Corvane::Authentication
