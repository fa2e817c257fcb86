/*
 * Shows the search for an opponent: the player's own details on one side, and on the other
 * placeholder faces sliding through three slots until a real opponent arrives. FillView writes the
 * texts and starts the Carousel coroutine, while Update turns the rays each frame on its own.
 * FillOpponent stores the opponent's details and raises a flag, and a running Carousel reads that
 * flag between slides and decides when the picture appears. Awake has to come first, since the
 * fills use the buttons and pictures it attaches.
 */
#include "Core/View/Concrete/Vedozo/VedozoMatchMakeView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteUiImage.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

#include <algorithm>
#include <iterator>

namespace Quadrel::Core {

namespace {

constexpr const char* Faces[] = {"Face1.svg", "Face2.svg", "Face3.svg"};

// The index is not checked, so callers must keep it within Faces.
QUrl FaceArt(int index)
{
    return QUrl::fromLocalFile(
        QString::fromStdString((Platform::QmlEngine::Assets() / "Art" / "Vedozo" / Faces[index]).string()));
}

} // namespace

void VedozoMatchMakeView::Awake()
{
    MonoView::Awake();
    _cancel = &Engine::UiButton::Attach(GetNode(), Field("cancelButton"));
    // The listener is looked up at each click, so one set after Awake is still reached and a
    // missing one makes the click do nothing.
    _cancel->AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCancelButtonPressed();
    }));
    _cancel->Item()->setProperty("text", QString::fromStdString(Util::Localized("vedozo_cancel_button")));
    // Filling the table with bots is not offered: its button stays hidden and does nothing.
    _fill = &Engine::UiButton::Attach(GetNode(), Field("fillTableButton"));
    _fill->SetActive(false);
    _playerPicture = &GetNode().Add<Engine::RemoteUiImage>(Field("playerPicture"));
    _opponentPicture = &GetNode().Add<Engine::RemoteUiImage>(Field("opponentPicture"));
}

std::optional<double> VedozoMatchMakeView::UpdateDueIn() const
{
    // The rays turn without end while the view is up.
    return 0.0;
}

void VedozoMatchMakeView::Update()
{
    // Scaling by the frame time keeps the turning speed the same at any frame rate.
    const double turn = RotateDegreesPerSecond * Runtime::MainLoop::DeltaTime();
    for (const char* field : {"rotateObject0", "rotateObject1"})
        if (QQuickItem* item = OptionalField(field))
            item->setRotation(item->rotation() + turn);
}

void VedozoMatchMakeView::FillView(const std::string& myUserName, const std::string& myUserUrl, bool hasCrown,
                                   const std::string& vedozoInfo)
{
    Platform::SetPlainText(Field("playerName"), myUserName);
    // Without a picture the frame shows the first letter of the name, as a seat at the table does.
    Field("playerPicture").setProperty("initial", QString::fromStdString(myUserName).left(1).toUpper());
    if (!myUserUrl.empty())
        _playerPicture->SetImageUrl(myUserUrl);
    Platform::SetPlainText(Field("descriptionText"), vedozoInfo);
    _cancel->SetActive(true);
    _fill->SetActive(false);
    Field("playerCrown").setVisible(hasCrown);
    Platform::SetPlainText(Field("opponentName"), Util::Localized("arena_matchmake_searching"));
    // The faces turn once per screen.
    if (_carousel.IsRunning())
        return;
    // Cleared before the routine starts: with both flags left set from an earlier search, Carousel
    // would end after its first slide.
    _isOpponentFound = false;
    _isSlowMode = false;
    _carousel = StartRoutine(Carousel());
}

void VedozoMatchMakeView::FillOpponent(const std::string& opponentName, const std::string& opponentUrl)
{
    Platform::SetPlainText(Field("opponentName"), opponentName);
    Field("opponentPicture").setProperty("initial", QString::fromStdString(opponentName).left(1).toUpper());
    if (!opponentUrl.empty())
        _opponentPicture->SetImageUrl(opponentUrl);
    _isOpponentFound = true;
    _cancel->SetActive(false);
    // Without the turning faces the opponent shows at once.
    if (!_carousel.IsRunning())
        Field("opponentPicture").setVisible(true);
}

// Qt reports effective visibility here, so this is also false while a parent item is hidden.
bool VedozoMatchMakeView::IsOpponentShown() const
{
    return Field("opponentPicture").isVisible();
}

void VedozoMatchMakeView::Swap(int face)
{
    QQuickItem& item = Field(Runtime::Format("fakeAvatar{0}", face).c_str());
    item.setPosition(_first);
    // The face that follows its own; one that is none of them is followed by the first.
    const QString current = item.property("source").toUrl().fileName();
    // Matching is by file name alone, whatever the folder. The remainder indexes Faces, so
    // FakeAvatars must not exceed the number of its entries.
    const auto* own = std::ranges::find_if(Faces, [&](const char* name) { return current == QLatin1String(name); });
    const int next = own == std::end(Faces) ? 0 : static_cast<int>((own - std::begin(Faces) + 1) % FakeAvatars);
    item.setProperty("source", FaceArt(next));
}

Platform::Routine VedozoMatchMakeView::Carousel()
{
    co_await Platform::Wait::Frame{};
    QPointer<QQuickItem> zero(&Field("fakeAvatar0"));
    QPointer<QQuickItem> one(&Field("fakeAvatar1"));
    // The starting places of the three items become the slots. Swap relies on the first, so it may
    // run only after this.
    _first = zero->position();
    _second = one->position();
    _third = Field("fakeAvatar2").position();
    // The start point is taken at the call, so a Swap must come before the move. With x going from
    // 0 to 100, t = 0.5 gives 50.
    const auto move = [this](QPointer<QQuickItem> item, QPointF to, double seconds) {
        const QPointF from = item ? item->position() : QPointF();
        Platform::Tweens::Value(this, 0, 1, seconds, [item, from, to](float t) {
            if (item)
                item->setPosition(from + (to - from) * t);
        })->SetEase(Platform::Ease::Linear);
    };
    while (zero && one) {
        // Slow mode doubles the time of a slide: 0.4 seconds would become 0.8.
        const double seconds = MoveSpeed / (_isSlowMode ? 0.5 : 1.0);
        move(zero, _second, seconds);
        move(one, _third, seconds);
        co_await Platform::Wait::Seconds{seconds};
        // An opponent found during this slide does not end the loop yet: the next slide finishes,
        // the picture shows, and one slow slide follows before the exit here.
        if (_isOpponentFound && _isSlowMode)
            co_return;
        Swap(1);
        move(zero, _third, seconds);
        move(one, _second, seconds);
        co_await Platform::Wait::Seconds{seconds};
        if (!_isOpponentFound) {
            Swap(0);
        } else {
            Field("opponentPicture").setVisible(true);
            _isSlowMode = true;
        }
    }
}

} // namespace Quadrel::Core
