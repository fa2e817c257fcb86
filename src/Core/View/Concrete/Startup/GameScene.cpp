#include "Core/View/Concrete/Startup/GameScene.h"

#include "Core/Contexts/Game/GameContext.h"
#include "Core/Contexts/MainStarter.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/TilePool.h"
#include "Core/View/Concrete/Startup/GameViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Audio/AudioMixerService.h"
#include "Packages/CorvaneCore/Device/DeviceInfoNovumAndroid.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Core {
namespace {

using namespace Platform;

/// Effects that may sound at once.
constexpr int SfxPoolSize = 6;

/// Holds the entry object for the life of the scene, so that it ends with the app.
class GameEntry final : public Component
{
public:
    explicit GameEntry(std::shared_ptr<MainStarter> starter) : _starter(std::move(starter)) {}

    void Start() override { _starter->Start(); }
    void OnDestroy() override { _starter.reset(); }

private:
    std::shared_ptr<MainStarter> _starter;
};

} // namespace

Task<> StartGame()
{
    // The device facts come from the host, which stands in for the phone.
    Corvane::Core::DeviceInfoNovumAndroid::Register();
    const auto bottom = Node::Create("BottomCanvas");
    bottom->Add<Canvas>(Sorting{SortingLayer::UI, 0});
    bottom->SetTag(CanvasFactory::DefaultCanvasTag);
    const auto layout = Node::Create("GameLayout");
    const auto root = Node::Create("Main");
    auto& canvases = root->Add<CanvasFactory>(*bottom);
    auto& mixer = root->Add<Engine::AudioMixerService>(Find<IAudio>(), std::vector<std::string>{"Sfx"}, SfxPoolSize);

    const auto background = co_await LoadView("Login", "StartupBackground", bottom.get());
    background->SetAnchors({0, 0}, {1, 1});
    background->SetSizeDelta({0, 0});

    SceneServices services{
        .ViewGenerator = New<ViewGenerator>(canvases, GameViews(), std::vector<ThemeViewRefPair>{}, *layout),
        .TimerManager = New<TimerManager>(),
        .AudioMixer = Self(&mixer),
        .GameContext =
            New<GameContextInitializer>([](const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& locator)
                                            -> std::shared_ptr<ITilePool> {
                return New<TilePool>(locator->Get<IViewGenerator>(), locator->Get<ActiveGameModel>(),
                                     locator->Get<VuredTileHelper>());
            }),
    };
    root->Add<GameEntry>(New<MainStarter>(std::move(services), [background = Handle<Node>(background.get())] {
        if (const auto node = background.Lock())
            node->Destroy();
    }));
}

} // namespace Quadrel::Core
