#pragma once

#include "Core/Service/Vured/IVuredPopupService.h"
#include "Runtime/Handle.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class IBasicPopupManager;
class IContext;
class IRequestService;

/// Why the store is opened from a Vured popup, for the store's analytics.
struct VuredStoreEntry
{
    std::string Source;
    std::string NotEnoughReason;
};

/// Builds the Vured mode's message popups and carries out their buttons: leaving the mode and opening the store.
/// The menu context makes one and hands it itself.
class VuredPopupService final : public IVuredPopupService
{
public:
    /// Opens the store; while there is none, the out-of-chips popup offers no buy button.
    using StoreOpener = std::function<void(const VuredStoreEntry&)>;

    VuredPopupService(std::shared_ptr<IBasicPopupManager> popups, std::shared_ptr<IRequestService> requests,
                      StoreOpener openStore = {});

    void ShowEnterErrorPopup(int errorCode) override;
    void ShowClosedTablePopup() override;
    void ShowVuredEndInfoPopup() override;
    void ShowOutOfChipsPopup(std::int64_t tableCost) override;
    void ShowTooGoodPopup(std::function<void()> autoPlayAction, std::function<void()> onClosed) override;
    void ShowGenericErrorPopup() override;
    void SetContext(Handle<IContext> context) override { _context = std::move(context); }
    /// The context whose screens the popups lead to, set by the menu context.
    const Handle<IContext>& Context() const { return _context; }

private:
    void LeaveMode();

    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IRequestService> _requests;
    StoreOpener _openStore;
    Handle<IContext> _context;
};

} // namespace Quadrel::Core
