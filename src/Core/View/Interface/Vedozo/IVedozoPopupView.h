#pragma once

#include "Core/Model/Vedozo/VedozoPopupModel.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Vedozo/IVedozoPopupListener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The race popup: one content, or two side by side. Index 1 addresses the first content, any other the second.
class IVedozoPopupView : public virtual IView
{
public:
    virtual void Fill(const VedozoPopupModel& model) = 0;
    virtual void SetListener(Handle<IVedozoPopupListener> listener) = 0;
    virtual void DeactivateButton(int popupIndex) = 0;
    virtual void ActivateButton(int popupIndex) = 0;
    virtual void OnBuyOptionSuccess(int popupIndex) = 0;
};

} // namespace Quadrel::Core
