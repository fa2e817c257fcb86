#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/Store/StoreButton.h"
#include "Core/View/Interface/Store/IStoreListener.h"
#include "Core/View/Interface/Store/IStoreView.h"
#include "Runtime/Handle.h"

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include <optional>

namespace Quadrel::Core {

/// The hint after a cancelled purchase: it lifts the button of the product let go above the dimmed store, shows a
/// figure on the far side with a word, and points at the button, until its close control or the store's hide.
class StorePurchaseCancelledPopupView
{
public:
    StorePurchaseCancelledPopupView(Platform::Node& view, QQuickItem& popup);
    ~StorePurchaseCancelledPopupView();

    void SetListener(Handle<IStoreListener> listener) { _storeListener = std::move(listener); }
    void Open(StoreButton& button, EStoreSection section, bool isTablet);
    void Close();
    bool IsActive() const;
    /// Whether the right figure speaks, which it does for a button on the left half of the screen.
    bool ShowsRightFigure() const;

private:
    struct ActiveButtonInfo
    {
        StoreButton* Button = nullptr;
        QPointer<QQuickItem> InitialParent;
        /// Keeps the button's place in its row while it is lifted.
        QPointer<QQuickItem> Placeholder;
        double InitialScale = 1;
        /// Where the button stood in its row, which the row's layout does not set again when it comes back.
        QPointF InitialPosition;
        QQuickItem::TransformOrigin InitialOrigin = QQuickItem::Center;
        /// The place of the button's pressable node among its siblings, which decides which press it takes.
        std::size_t InitialSiblingIndex = 0;
    };

    QQuickItem* Part(const char* name) const;

    QPointer<QQuickItem> _popup;
    Handle<Platform::Node> _blocker;
    Handle<IStoreListener> _storeListener;
    EStoreSection _currentStoreSection = EStoreSection::None;
    bool _isTablet = false;
    std::optional<ActiveButtonInfo> _active;
};

} // namespace Quadrel::Core
