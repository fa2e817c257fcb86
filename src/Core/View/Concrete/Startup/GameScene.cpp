#include "Core/View/Concrete/Startup/GameScene.h"

#include "Core/Contexts/Game/GameContext.h"
#include "Core/Contexts/Game/GameContextInitializer.h"
#include "Core/Contexts/MainStarter.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Game/TilePool.h"
#include "Core/View/Concrete/Startup/GameViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Engine/Audio/AudioMixerService.h"
#include "Engine/Images/ImageCacheLoader.h"
#include "Packages/CorvaneCore/Device/DeviceInfoNovumAndroid.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/DrawnReport.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Runtime/Handle.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <memory>
#include <optional>

namespace Quadrel::Core {
namespace {

using namespace Platform;

/// Effects that may sound at once.
constexpr int SfxPoolSize = 6;

/// The starter that the entry on the scene holds; the entry owns it.
std::weak_ptr<MainStarter> Running;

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

/// The visible item that a view on screen exposes under `field`, front-most first.
QQuickItem* FrontMost(QQuickItem* item, const QByteArray& field)
{
    if (!item->isVisible())
        return nullptr;
    QQuickItem* front = nullptr;
    if (auto* found = item->property(field.constData()).value<QQuickItem*>(); found && found->isVisible())
        front = found;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = FrontMost(child, field))
            front = found;
    return front;
}

double EffectiveOpacity(const QQuickItem* item)
{
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->isVisible() ? item->opacity() : 0;
    return opacity;
}

/// For the launch benchmark: when QUADREL_LOGIN_DRAWN_FILE names a file, the first frame that shows the login screen
/// whole writes its monotonic time there, in nanoseconds, so that the launcher can tell how long the launch took.
/// The screen is whole once the item named by QUADREL_LOGIN_DRAWN_ITEM (the guest button; on a first start the terms
/// popup's accept button) is opaque and has not moved since the frame before.
void ReportWhenTheLoginScreenIsDrawn()
{
    const QString report = qEnvironmentVariable("QUADREL_LOGIN_DRAWN_FILE");
    if (report.isEmpty())
        return;
    QByteArray field = qgetenv("QUADREL_LOGIN_DRAWN_ITEM");
    if (field.isEmpty())
        field = "guestButton";
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick)
            continue;
        auto connection = std::make_shared<QMetaObject::Connection>();
        auto lastPlace = std::make_shared<std::optional<QPointF>>();
        *connection = QObject::connect(quick, &QQuickWindow::frameSwapped, quick, [=] {
            const QQuickItem* front = FrontMost(quick->contentItem(), field);
            const std::optional<QPointF> place = front ? std::optional(front->mapToScene(QPointF(0, 0))) : std::nullopt;
            const bool atRest = place && place == *lastPlace && EffectiveOpacity(front) >= 1;
            *lastPlace = place;
            if (!atRest) {
                quick->update();
                return;
            }
            Platform::ReportDrawnNow(report);
            QObject::disconnect(*connection);
        });
        quick->update();
    }
}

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
    // The players' pictures of the lists and seats, fetched once and shared by every screen while they show.
    root->Add<Engine::ImageCacheLoader>();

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
    auto starter = New<MainStarter>(std::move(services), [background = Handle<Node>(background.get())] {
        if (const auto node = background.Lock())
            node->Destroy();
        ReportWhenTheLoginScreenIsDrawn();
    });
    Running = starter;
    root->Add<GameEntry>(std::move(starter));
}

std::shared_ptr<MainStarter> RunningGame()
{
    return Running.lock();
}

} // namespace Quadrel::Core
