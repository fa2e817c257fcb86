/*
 * Adds a default-constructed FeedbackModel to the shared locator under its own type.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Feedback/FeedbackModel.h"

namespace Quadrel::Core::Registrations {

void RegisterFeedbackModel(Locator& common)
{
    common.Add(New<FeedbackModel>());
}

} // namespace Quadrel::Core::Registrations
