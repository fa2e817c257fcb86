/*
 * Replaces or empties the single watch-and-earn offer and raises `OnListUpdated` once the new
 * state is in place. `Clear` empties it without an event.
 */
#include "Core/Model/Ads/AdmobModelList.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

std::string AdmobModel::ToString() const
{
    return Format("{0}, {1}, {2}, {3}, {4}", Status, Remaining, Reward, CooldownTime, AdType);
}

void AdmobModelList::AddAdmobModel(std::optional<AdmobModel> model)
{
    if (!model) {
        Logger::Info("[AdmobModelList]::AddAdmobModel: data is null");
        _model.reset();
        OnListUpdated.Raise(false);
        return;
    }
    Logger::Info("[AdmobModelList]::AddAdmobModel: {0}, {1}", model->ToString(), model->IsAvailable());
    _model = std::move(model);
    OnListUpdated.Raise(true);
}

void AdmobModelList::RemoveAdmobModel()
{
    _model.reset();
    // True here too, although the slot is now empty; only adding a missing model raises false.
    OnListUpdated.Raise(true);
}

} // namespace Quadrel::Core
