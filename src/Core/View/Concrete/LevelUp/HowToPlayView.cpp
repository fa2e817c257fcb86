#include "Core/View/Concrete/LevelUp/HowToPlayView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/PointerEvent.h"
#include "Runtime/Handle.h"

#include <QQuickItem>

#include <functional>

namespace Quadrel::Core {

namespace {

/// Turns the rules to the page of the mark it sits on.
class PageMark final : public Platform::Component, public Platform::IPointerClickHandler
{
public:
    explicit PageMark(std::function<void()> onClick) : _onClick(std::move(onClick)) {}
    void OnPointerClick(const Platform::PointerEvent&) override
    {
        if (_onClick)
            _onClick();
    }

private:
    std::function<void()> _onClick;
};

} // namespace

void HowToPlayView::Awake()
{
    MonoView::Awake();
    auto& back = Engine::UiButton::Attach(GetNode(), Field("backButton"));
    back.AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnBackButtonPressed();
    }));
    if (QQuickItem* title = OptionalField("titleText"))
        Platform::SetPlainText(*title, Util::Localized("how_to_play_title"));
    // The row also holds what makes the marks; a mark is what has `reached`.
    for (QQuickItem* indicator : Field("indicators").childItems())
        if (indicator->property("reached").isValid())
            _indicators.emplace_back(indicator);
    _pager = &Field("pager");
    for (std::size_t i = 0; i < _indicators.size(); ++i)
        Platform::AddTouchTarget(GetNode(), *_indicators[i]).Add<PageMark>(Weak(this, [this, i] {
            TurnTo(static_cast<int>(i));
        }));
    // The pages turn under the finger: a drag that starts on them belongs to Qt's list.
    Platform::AddTouchTarget(GetNode(), *_pager).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
}

std::optional<double> HowToPlayView::UpdateDueIn() const
{
    // The page changes under the finger or while the list still glides to it.
    if (!_pager)
        return std::nullopt;
    const int index = _pager->property("currentIndex").toInt();
    const bool turning = _pager->property("moving").toBool() || (index >= 0 && index != _lastPageIndex);
    return turning ? std::optional(0.0) : std::nullopt;
}

void HowToPlayView::Update()
{
    if (!_pager)
        return;
    const int index = _pager->property("currentIndex").toInt();
    if (index >= 0 && index != _lastPageIndex)
        OnPageChanged(index);
}

void HowToPlayView::SetListener(Handle<IHowToPlayListener> listener)
{
    _listener = std::move(listener);
    _pages.clear();
    for (int i = 0; i < PageCount; ++i) {
        QQuickItem* page = OptionalField(("page" + std::to_string(i)).c_str());
        _pages.emplace_back(page);
        if (!page)
            continue;
        const std::string n = std::to_string(i + 1);
        Platform::SetPlainText(Platform::FieldOf(*page, "pageTitle"),
                               Util::Localized("how_to_play_page_" + n + "_title"));
        Platform::SetPlainText(Platform::FieldOf(*page, "pageText"),
                               Util::Localized("how_to_play_page_" + n + "_text"));
        page->setProperty("active", i <= 1);
    }
    for (std::size_t i = 0; i < _indicators.size(); ++i)
        SetIndicator(static_cast<int>(i), i == 0);
}

void HowToPlayView::TurnTo(int index)
{
    // The list glides there, and the page change follows as for a swipe.
    if (_pager && index >= 0 && index < PageCount)
        _pager->setProperty("currentIndex", index);
}

void HowToPlayView::SetPageActive(int index, bool active)
{
    if (index >= 0 && index < static_cast<int>(_pages.size()) && _pages[index])
        _pages[index]->setProperty("active", active);
}

void HowToPlayView::SetIndicator(int index, bool shown)
{
    if (index >= 0 && index < static_cast<int>(_indicators.size()) && _indicators[index])
        _indicators[index]->setProperty("reached", shown);
}

bool HowToPlayView::IsPageActive(int index) const
{
    return index >= 0 && index < static_cast<int>(_pages.size()) && _pages[index] &&
           _pages[index]->property("active").toBool();
}

bool HowToPlayView::IsIndicatorShown(int index) const
{
    return index >= 0 && index < static_cast<int>(_indicators.size()) && _indicators[index] &&
           _indicators[index]->property("reached").toBool();
}

void HowToPlayView::OnPageChanged(int index)
{
    const int last = _lastPageIndex;
    if (index == last)
        return;
    // The page itself too: a fast flick may jump past a page that was never a neighbour.
    SetPageActive(index, true);
    // The marks show the pages reached: a press on a far mark lights that mark, not those it passed over, and
    // turning back darkens the page left.
    if (index > last) {
        SetIndicator(index, true);
        SetPageActive(index + 1, true);
        SetPageActive(last - 1, false);
    } else {
        SetIndicator(last, false);
        SetPageActive(index - 1, true);
        SetPageActive(last + 1, false);
    }
    _lastPageIndex = index;
}

} // namespace Quadrel::Core
