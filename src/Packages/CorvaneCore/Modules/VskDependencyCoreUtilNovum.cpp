#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtilNovum.h"

#include "Packages/CorvaneCore/Storage/NovumPreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

namespace Corvane::Core {

void VskDependencyCoreUtilNovum::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<ThreadDispatcherBase>([](Vsk::Initializer&) { return New<NovumThreadDispatcher>(); });
    vskBuilder.SetFactory<PreferencesBase>([](Vsk::Initializer&) { return New<NovumPreferences>(); });
}

} // namespace Corvane::Core
