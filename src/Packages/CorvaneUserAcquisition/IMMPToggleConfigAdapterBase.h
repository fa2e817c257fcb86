/*
 * Declares the single asynchronous call that fetches the partner switches, with success or failure
 * carried in the awaited result.
 */
#pragma once

#include "Packages/CorvaneUserAcquisition/MMPToggleConfigResult.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

namespace Corvane::Metrics::UserAcquisition {

/// Reads the partner switches.
class IMMPToggleConfigAdapterBase : public virtual Object
{
public:
    virtual Task<MMPToggleConfigResult> GetMMPToggleConfigAsync() = 0;
};

} // namespace Corvane::Metrics::UserAcquisition
