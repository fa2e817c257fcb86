/*
 * Assembles each popup from localized text and one or two buttons and hands it straight to the
 * popup manager, keeping no reference to it. What follows is decided by the buttons' actions:
 * leaving the mode, opening the store, or running callbacks that the caller supplied. Leaving the
 * mode also closes the lobby screen through the context from `SetContext`, so that has to be set
 * beforehand for the screen to close.
 */
#include "Core/Service/Vured/VuredPopupService.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Vured/IVuredScreens.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

namespace {

// Action and text are optional: without an action the button carries an empty function, and only
// the `GreenWithText` buttons here pass a label.
BasicPopupButton Button(PopupButtonType type, std::function<void()> action = {}, std::string text = {})
{
    return BasicPopupButton{
        .Type = type, .ButtonText = std::move(text), .ButtonAction = std::move(action), .IsDisposableOnAction = true};
}

} // namespace

VuredPopupService::VuredPopupService(std::shared_ptr<IBasicPopupManager> popups,
                                     std::shared_ptr<IRequestService> requests, StoreOpener openStore) :
    _popups(std::move(popups)), _requests(std::move(requests)), _openStore(std::move(openStore))
{}

// The code becomes part of the localization key, 1 giving `vured_error_1`, so each further code
// needs a text of its own under that pattern.
void VuredPopupService::ShowEnterErrorPopup(int errorCode)
{
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized(Runtime::Format("vured_error_{0}", errorCode)))
                                  .SetRightButton(Button(PopupButtonType::Close))
                                  .Build(),
                              false);
}

void VuredPopupService::ShowClosedTablePopup()
{
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized("vured_closed_table_error"))
                                  .SetRightButton(Button(PopupButtonType::Check))
                                  .SetType(PopupType::Vured)
                                  .WithBackground()
                                  .Build(),
                              false);
}

void VuredPopupService::ShowVuredEndInfoPopup()
{
    // The button's action is held outside this service, hence `Weak` around the use of `this`.
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized("vured_end_error"))
                                  .SetRightButton(Button(PopupButtonType::Check, Weak(this, [this] { LeaveMode(); })))
                                  .SetType(PopupType::Vured)
                                  .WithBackground()
                                  .Build(),
                              false);
}

void VuredPopupService::ShowOutOfChipsPopup(std::int64_t tableCost)
{
    BasicPopupModel::Builder builder;
    builder.SetMessage(Util::LocalizedFormat("chip_room_reject", Util::ChipFormat(tableCost)))
        .SetLeftButton(Button(PopupButtonType::Close))
        .SetType(PopupType::Vured)
        .WithBackground();
    // Without a store opener the right button is left out, and Close is the one button offered.
    if (_openStore) {
        builder.SetRightButton(Button(
            PopupButtonType::GreenWithText,
            [openStore = _openStore, tableCost] {
                // The action owns copies of the opener and the cost instead of using `this`, so it
                // does not depend on the service's lifetime. A cost of 5000 gives the reason
                // `risky:5000`.
                openStore({.Source = "not_enough", .NotEnoughReason = Runtime::Format("risky:{0}", tableCost)});
            },
            Util::Localized("buy_now")));
    }
    _popups->CreateBasicPopup(builder.Build(), false);
}

void VuredPopupService::ShowTooGoodPopup(std::function<void()> autoPlayAction, std::function<void()> onClosed)
{
    // Both callbacks are moved into the buttons, so the service cannot call them later; whatever
    // they capture lives as long as the popup keeps them.
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized("vured_too_good_error"))
                                  .SetLeftButton(Button(PopupButtonType::Close, std::move(onClosed)))
                                  .SetRightButton(Button(PopupButtonType::GreenWithText, std::move(autoPlayAction),
                                                         Util::Localized("play_now")))
                                  .SetType(PopupType::Vured)
                                  .WithBackground()
                                  .Build(),
                              false);
}

void VuredPopupService::ShowGenericErrorPopup()
{
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized("vured_generic_error"))
                                  .SetRightButton(Button(PopupButtonType::Check))
                                  .SetType(PopupType::Vured)
                                  .Build(),
                              false);
}

// The leave request goes out whether or not a context is still there. The context is held weakly,
// and `Lock` keeps it alive for the duration of the close.
void VuredPopupService::LeaveMode()
{
    _requests->SendVuredLeave();
    if (const auto context = _context.Lock())
        context->Close<IVuredLobbyController>();
}

} // namespace Quadrel::Core
