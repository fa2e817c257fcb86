/*
 * Shows one chat line at a time in a bubble and hides it after a delay, and offers an anchor
 * item's place as a gift slot. ShowBubble starts the HideLater routine, and _hide holds that
 * routine so that the next line can stop it and start the delay afresh.
 */
#include "Core/View/Concrete/Game/Chat/ChatBubbleView.h"

#include "Core/Controller/Concrete/Game/Chat/BubbleText.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

/// The spectators' corner as a gift slot. Spectators show no gift, so the slot only ever starts flights.
class SpectatorGiftPlacement final : public IGiftPlacement
{
public:
    static constexpr std::string_view Id = "-1";

    explicit SpectatorGiftPlacement(QQuickItem* anchor) : _anchor(anchor) {}

    std::string PlacementId() const override { return std::string(Id); }
    Platform::Vector3 Position() const override
    {
        if (!_anchor)
            return {};
        // The window's points are the screen's pixels, y down.
        const QPointF centre = _anchor->mapToScene(QPointF(_anchor->width() / 2, _anchor->height() / 2));
        // Qt counts y from the top and the camera from the bottom: on a screen 1080 high, a centre
        // at y 200 becomes 880.
        const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
        return camera.ScreenToWorld(
            {static_cast<float>(centre.x()), camera.ScreenSize().Y - static_cast<float>(centre.y())}, 0);
    }
    Platform::Vector3 ParentPosition() const override { return Position(); }
    void SetGiftIcon(const std::optional<Sprite>&, bool) override {}
    void FadeOut(TimeSpan) override {}

private:
    QPointer<QQuickItem> _anchor;
};

} // namespace

void ChatBubbleView::Awake()
{
    BaseView::Awake();
    _bubble = &Field("bubble");
    _text = &Field("bubbleText");
    _bubble->setVisible(false);
}

void ChatBubbleView::ShowBubble(const std::string& message, std::function<void()> onRemoved)
{
    if (!_bubble || !_text)
        return;
    if (_hide)
        StopRoutine(_hide);
    _bubble->setVisible(true);
    // A line that comes while another still shows replaces its callback too, so only the latest
    // line's callback runs.
    _onRemoved = std::move(onRemoved);
    Platform::SetPlainText(*_text, BubbleText::FormatMessageForBubble(message));
    _hide = StartRoutine(HideLater());
}

Platform::Routine ChatBubbleView::HideLater()
{
    co_await Platform::Wait::Seconds{ChatBubbleDisplayDuration.TotalSeconds()};
    if (_bubble)
        _bubble->setVisible(false);
    // Both members are emptied before the callback runs. It may call ShowBubble again, which would
    // otherwise stop this very routine, and whose new callback must not be overwritten.
    _hide = {};
    if (const auto removed = std::exchange(_onRemoved, nullptr))
        removed();
}

std::shared_ptr<IGiftPlacement> ChatBubbleView::GiftPlacement()
{
    // Made on first use and then shared. Without the anchor item the slot still exists, but its
    // position is the zero vector.
    if (!_giftPlacement)
        _giftPlacement = New<SpectatorGiftPlacement>(OptionalField("giftAnchor"));
    return _giftPlacement;
}

bool ChatBubbleView::IsBubbleShown() const
{
    return _bubble && _bubble->isVisible();
}

std::string ChatBubbleView::BubbleText() const
{
    return _text ? _text->property("text").toString().toStdString() : std::string();
}

} // namespace Quadrel::Core
