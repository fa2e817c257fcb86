/*
 * Adds the table's models to the common context through separate functions, so that start-up can
 * place each before the services that look it up.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/InfoBarModel.h"
#include "Core/Model/Game/OwnTurnTime.h"

namespace Quadrel::Core::Registrations {

void RegisterTableModel(Locator& common)
{
    common.Add(New<ActiveGameModel>());
}

void RegisterOwnTurnTime(Locator& common)
{
    common.Add(New<OwnTurnTime>());
}

void RegisterInfoBarModel(Locator& common)
{
    common.Add(New<InfoBarModel>());
}

} // namespace Quadrel::Core::Registrations
