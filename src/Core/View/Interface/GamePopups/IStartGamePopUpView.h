#pragma once

#include "Core/View/Interface/GamePopups/IStartGamePopUpListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The popup between hands: what the table waits for, the stake, the safe and the commission, whether the safe is
/// in play, a leave button and the owner's start button. Its countdown runs in game time while it is shown.
class IStartGamePopUpView : public virtual IView
{
public:
    virtual void SetListener(Handle<IStartGamePopUpListener> listener) = 0;
    /// `infoKey` is a text key; empty shows no line.
    virtual void SetText(const std::string& infoKey, std::int64_t betAmount, std::int64_t potAmount,
                         int commissionPercent) = 0;
    virtual void SetLeaveButtonActive(bool isActive) = 0;
    virtual void SetStartButtonActive(bool isActive) = 0;
    /// Counts down from `duration` seconds (5 for 0), only while the popup is shown.
    virtual void StartTimer(float duration) = 0;
    /// Empties the texts, stops the countdown and hides both buttons.
    virtual void Reset() = 0;
    virtual void SetPotInfo(bool isSafeAvailable, int minPlayerCountForSafe) = 0;
    virtual void OnLanguageUpdate(std::int64_t betAmount, std::int64_t potAmount, int commissionPercent) = 0;
};

} // namespace Quadrel::Core
