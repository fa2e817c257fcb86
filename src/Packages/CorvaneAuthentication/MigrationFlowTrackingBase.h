#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Runtime/Object.h"

namespace Corvane::Authentication {

namespace Impl {

/// The steps of moving an account from the legacy account system, as count events of "vyis_migration".
class MigrationFlowTrackingBase : public virtual Object
{
public:
    virtual void MigrationStep(TrackMigrateState state, TrackMigrateInfo info, TrackMigrateSource source,
                               ContextOrError contextOrError) = 0;
    virtual void MigrationStep(TrackMigrateAction action, ContextOrError contextOrError) = 0;
};

} // namespace Impl

} // namespace Corvane::Authentication
