#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Interface/LevelUp/IHowToPlayListener.h"
#include "Core/View/Interface/LevelUp/IHowToPlayView.h"
#include "Runtime/Handle.h"

#include <QPointer>

#include <vector>

namespace Quadrel::Core {

/// The rules screen's looks. Fields of its QML: `pager` (a horizontal list that snaps a page at a time and reports
/// `currentIndex`), `pages` and `indicators` (whose children are the pages and their step marks, in order) and
/// `backButton`. Pressing a mark turns to its page. Only the current page and its neighbours stay active, and the marks
/// show the pages reached.
class HowToPlayView final : public MonoView, public IHowToPlayView
{
public:
    static constexpr int PageCount = 5;

    void SetListener(Handle<IHowToPlayListener> listener) override;

    /// What a swipe to page `index` does.
    void OnPageChanged(int index);
    /// What pressing the mark of page `index` does: the list turns to it.
    void TurnTo(int index);
    bool IsPageActive(int index) const;
    bool IsIndicatorShown(int index) const;

protected:
    void Awake() override;
    /// Follows the list's page, which a swipe changes.
    void Update() override;
    std::optional<double> UpdateDueIn() const override;

private:
    void SetPageActive(int index, bool active);
    void SetIndicator(int index, bool shown);

    Handle<IHowToPlayListener> _listener;
    QPointer<QQuickItem> _pager;
    std::vector<QPointer<QQuickItem>> _pages;
    std::vector<QPointer<QQuickItem>> _indicators;
    int _lastPageIndex = 0;
};

} // namespace Quadrel::Core
