#pragma once

#include "Core/Model/Vedozo/VedozoPopupModel.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <memory>

namespace Quadrel::Core {

/// The race popup of one or two contents. Its four events each run once and then drop their listeners, except the
/// close button's, which runs at every press until the view unloads; every opening subscribes again.
class IVedozoPopupController : public virtual Object
{
public:
    virtual void SetPopupContent(std::shared_ptr<VedozoPopupModel> model) = 0;
    /// Index 1 is the first content; any other the second. Nothing while no view is loaded.
    virtual void DeactivatePopupButton(int popupIndex) = 0;
    virtual void ActivatePopupButton(int popupIndex) = 0;
    /// Shows the purchased mark in place of the content's button title.
    virtual void OnBuyOptionSuccess(int popupIndex) = 0;
    virtual Event<>& OnCloseButtonPressedAction() = 0;
    virtual Event<>& OnVedozoPopUpClosed() = 0;
    virtual Event<>& OnVedozoPopUpOpened() = 0;
    virtual Event<>& OnVedozoPopupOpeningStarted() = 0;
    /// From the granted display turn until the view has loaded.
    virtual bool IsOpening() const = 0;
};

} // namespace Quadrel::Core
