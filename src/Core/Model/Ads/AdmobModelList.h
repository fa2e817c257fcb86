#pragma once

#include "Core/Utils/IClearable.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The watch-and-earn offer's status.
struct AdmobModel
{
    std::int32_t Status = 0;
    std::int32_t Remaining = 0;
    std::int32_t Reward = 0;
    /// Seconds until it may be watched again; below 1 means now.
    std::int64_t CooldownTime = 0;
    std::string AdType;

    bool IsAvailable() const { return Remaining > 0 && CooldownTime < 1 && Status == 1 && Reward > 0; }
    std::string ToString() const;
};

/// Holds the active watch-and-earn offer, if any.
class AdmobModelList : public IClearable
{
public:
    const std::optional<AdmobModel>& GetAdmobModel() const { return _model; }
    void AddAdmobModel(std::optional<AdmobModel> model);
    void RemoveAdmobModel();
    void Clear() override { _model.reset(); }

    Event<bool> OnListUpdated;

private:
    std::optional<AdmobModel> _model;
};

} // namespace Quadrel::Core
