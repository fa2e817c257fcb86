#pragma once

#include "Runtime/Handle.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <functional>

namespace Quadrel::Core {

class IContext;

/// The message popups of the Vured mode: refusals of its replies, the end of its window, and balances that do not
/// fit a table.
class IVuredPopupService : public virtual Object
{
public:
    /// A refused lobby entry, with the server's code (1 or 2).
    virtual void ShowEnterErrorPopup(int errorCode) = 0;
    virtual void ShowClosedTablePopup() = 0;
    /// The window has ended; its button leaves the mode.
    virtual void ShowVuredEndInfoPopup() = 0;
    virtual void ShowOutOfChipsPopup(std::int64_t tableCost) = 0;
    /// The balance is above the table's maximum: `autoPlayAction` plays at the suggested table, `onClosed` runs when
    /// the player declines.
    virtual void ShowTooGoodPopup(std::function<void()> autoPlayAction, std::function<void()> onClosed) = 0;
    virtual void ShowGenericErrorPopup() = 0;
    /// The menu context whose screens the popups lead to.
    virtual void SetContext(Handle<IContext> context) = 0;
};

} // namespace Quadrel::Core
