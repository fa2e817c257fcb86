/*
 * Binds fake views, fake outside services and the real loading, transition and popup queue
 * services into one master locator, which derived tests find ready with a first step already run.
 * The queue service is built last, because it is handed the locator itself. The fake application
 * events repeat the main loop's updates, so the test's steps also drive whatever listens to the
 * update event.
 */
#include "Core/Fakes/ShellTest.h"

#include "Core/Service/Loading/ITransitionController.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core::Testing {

FakeApplicationEvents::FakeApplicationEvents()
{
    _frames.Add(MainLoop::Current().OnUpdate, this, [this] { _update.Raise(MainLoop::DeltaTime()); });
}

float FakeApplicationEvents::RealTimeSinceStartup() const
{
    return static_cast<float>(MainLoop::RealTime());
}

ShellTest::ShellTest()
{
    Views->Makers[ViewName::LoadingView] = [] { return New<FakeLoadingView>(); };
    Views->Makers[ViewName::TransitionView] = [] { return New<FakeTransitionView>(); };
    Views->Makers[ViewName::BasicPopupView] = [] { return New<FakePopupView>(); };
    Views->Makers[ViewName::VuredPopupView] = [] { return New<FakePopupView>(); };
    Views->Makers[ViewName::ServerUpdate] = [] { return New<FakeServerUpdateView>(); };

    MasterBound->Add<IApplicationEventHandler>(AppEvents);
    MasterBound->Add<IRemoteLayer>(Remote);
    MasterBound->Add<IViewGenerator>(Views);
    Loading = New<LoadingController>(Views);
    MasterBound->Add<ILoadingController>(Loading);
    Curtain = New<TransitionController>(Views);
    MasterBound->Add<ITransitionController>(Curtain);
    AutoDisplay = New<AutoDisplayService>(MasterBound);
    MasterBound->Add<IAutoDisplayViewService>(AutoDisplay);
    Step();
}

void ShellTest::PlayCurtainByItself()
{
    Views->Last<FakeTransitionView>(ViewName::TransitionView)->PlaysByItself = true;
}

ShellTest::~ShellTest()
{
    // The body runs before the members are destroyed, so the views and locators still exist here.
    AutoDisplay->ContextClear();
}

std::shared_ptr<ShellTest::Locator> ShellTest::BoundTo(ContextInitializerType context) const
{
    // MasterBound is initialised through this call, so MasterLocator must stay declared ahead of
    // it.
    return New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
        context, Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(MasterLocator));
}

} // namespace Quadrel::Core::Testing
