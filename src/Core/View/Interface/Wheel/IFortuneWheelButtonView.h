#pragma once

#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonListener.h"
#include "Runtime/Handle.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The main screen's wheel button: the free wheel's, or the super wheel's with the time left in its period.
class IFortuneWheelButtonView : public virtual IView
{
public:
    virtual void ShowFreeWheelButton() = 0;
    virtual void HideWheelButtons() = 0;
    virtual void ShowSuperWheelButton(TimeSpan remaining, bool isIndefinite) = 0;
    virtual void SetListener(Handle<IFortuneWheelButtonListener> listener) = 0;
    virtual void UpdateLanguage(const std::string& langCode) = 0;
};

} // namespace Quadrel::Core
