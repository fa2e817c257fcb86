/*
 * Leads a player who is short of chips or tickets into the store. One function records why and on
 * which section the store opens, the other builds the popup whose buy button runs the caller's
 * callback. Neither keeps state of its own; the details travel in the shared StoreData.
 */
#include "Core/Controller/Concrete/Store/StoreEntry.h"

#include "Core/Contexts/IContext.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

void StoreEntry::OpenForShortfall(IContext& context, StoreData& storeData, std::string reason, EStoreSection section)
{
    // Filled in before Open, so that the store finds the source, the reason and the section
    // already set when it starts.
    storeData.Source = "not_enough";
    storeData.NotEnoughReason = std::move(reason);
    storeData.SetStoreSection(section);
    context.Open<IStoreController>();
}

std::shared_ptr<BasicPopupModel> StoreEntry::ShortfallPopup(std::string message, std::function<void()> buy)
{
    // This only builds the model; the caller still has to hand it to a popup manager.
    return BasicPopupModel::Builder()
        .SetMessage(std::move(message))
        .SetLeftButton(BasicPopupButton{.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
        .SetRightButton(BasicPopupButton{.Type = PopupButtonType::GreenWithText,
                                         .ButtonText = Util::Localized("buy_now"),
                                         .ButtonAction = std::move(buy),
                                         .IsDisposableOnAction = true})
        .WithOnTop()
        .Build();
}

} // namespace Quadrel::Core
