#pragma once

#include "Runtime/IDisposable.h"

namespace Corvane::Ads {

/// The disposal every native ad object shares: `Dispose` destroys the SDK peer once and unregisters the ad; an ad
/// dropped without it logs its class's leak warning and leaves the peer alone.
class AdBase : public IDisposable
{
public:
    void Dispose() final { Dispose(true); }
    bool IsDisposed() const { return _disposed; }

protected:
    /// Acts once; later calls do nothing.
    virtual void Dispose(bool disposing) = 0;

    bool _disposed = false;
};

} // namespace Corvane::Ads
