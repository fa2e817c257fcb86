#pragma once

#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/IDisposable.h"

namespace Corvane::Ads {

class CustomContentBase : public IDisposable
{
public:
    void Dispose() final { Dispose(true); }

    virtual void TrackClicked(const OptionalText& url) = 0;
    /// The SDK opens the link and answers with a handled or a failed click.
    virtual void TrackAndHandleClicked(const OptionalText& url) = 0;
    virtual void TrackDisplayed() = 0;
    virtual void TrackFailedToDisplay(const OptionalText& message) = 0;

    OptionalText lineItemId;
    OptionalText slotName;
    /// The item's payload, decoded: normally a JSON text.
    OptionalText JSONPayloadString;

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Ads
