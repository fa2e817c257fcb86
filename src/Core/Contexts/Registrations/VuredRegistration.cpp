/*
 * Registers the Vured models and their time manager in the common context. The preferences, the
 * active game model and the timer manager are looked up while these are made, so they have to be
 * registered earlier.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Vured/VuredModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Timing/ITimerManager.h"
#include "Core/Service/Vured/VuredTimeManager.h"

namespace Quadrel::Core::Registrations {

void RegisterVured(Locator& common)
{
    common.Add(New<VuredModel>(common.Get<IPrefs>()));
    common.Add(New<VuredTileHelper>(common.Get<ActiveGameModel>()));
    common.Add<IVuredTimeManager>(New<VuredTimeManager>(common.Get<ITimerManager>()));
}

} // namespace Quadrel::Core::Registrations
