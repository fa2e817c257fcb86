#pragma once

#include "Packages/CorvaneAds/Formats/CustomContentBase.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"

#include <memory>
#include <vector>

namespace Corvane::Ads {

/// What a load delivered, or why it failed.
struct ContentLoadedEventArgs
{
    std::vector<std::shared_ptr<CustomContentBase>> customContents;
    OptionalText errorMessage;
    OptionalText adSlotName;
};

struct ClickEventArgs
{
    OptionalText adSlotName;
    OptionalText lineItemId;
    OptionalText urlString;
    OptionalText errorMessage;
};

class CustomContentLoader : public IDisposable
{
public:
    void Dispose() final { Dispose(true); }

    const OptionalText& SlotName() const { return _slotName; }
    virtual void loadCustomContent(const OptionalText& adSlotName) = 0;
    /// The items of a loaded text; one that cannot be read is skipped with a warning.
    virtual ContentLoadedEventArgs CreateCustomContent(const std::string& message) = 0;

    Event<CustomContentLoader&, const ContentLoadedEventArgs&> ContentFailedToLoad;
    Event<CustomContentLoader&, const ContentLoadedEventArgs&> ContentLoaded;
    Event<CustomContentLoader&, const ClickEventArgs&> HandledClick;
    Event<CustomContentLoader&, const ClickEventArgs&> FailedHandleClick;

protected:
    virtual void Dispose(bool disposing) = 0;

    OptionalText _slotName;
};

} // namespace Corvane::Ads
