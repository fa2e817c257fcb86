/*
 * Holds the legal status and the experiment flag; a status from text is only stored, while the
 * age-gate path also raises an event.
 */
#include "Core/Model/Legal/TosPpModel.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

void TosPpModel::SetLegalStatus(std::string_view text)
{
    if (const auto status = ParseEnum<LegalStatus>(text, true)) {
        Status = *status;
        return;
    }
    Logger::Error("[TosPpModel]::SetLegalStatus, unknown legal status: {0}", text);
}

void TosPpModel::InvokeTossPpAfterAgeGate()
{
    // Set before the event, so that handlers already read Mandatory.
    Status = LegalStatus::Mandatory;
    OnTossPpAfterAgeGate.RaiseGuarded();
}

void TosPpModel::SetExperiment(std::optional<std::string_view> variant, bool isActive)
{
    IsKestalPpExperimentActive = variant && *variant == TargetVariant && isActive;
}

} // namespace Quadrel::Core
