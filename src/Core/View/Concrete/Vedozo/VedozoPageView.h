#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/Vedozo/IVedozoPageListener.h"
#include "Core/View/Interface/Vedozo/IVedozoRulesView.h"
#include "Core/View/Interface/Vedozo/IVedozoTutorialView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// What the race's rules and tutorial share: a title and a close button. Fields of their QML: `titleText` and the
/// UiButton `closeButton`.
class VedozoPageView : public MonoView
{
protected:
    void Awake() override;
    void SetPageListener(Handle<IVedozoPageListener> listener) { _listener = std::move(listener); }
    /// The list that scrolls or turns under the finger: a press on it goes to Qt.
    virtual const char* ListField() const = 0;
    /// Tells the listener that the page is to close, as its close button does.
    void PressClose();

private:
    Handle<IVedozoPageListener> _listener;
};

} // namespace Quadrel::Core
