/*
 * Wraps the root item of a profile section and gives views null-tolerant access to its visibility,
 * its parts and their texts.
 */
#pragma once

#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionListener.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Core/View/Interface/Profile/IReportProfileListener.h"
#include "Core/View/Interface/Profile/IReportProfileSectionView.h"
#include "Core/View/Interface/Profile/IStatisticProfileSectionView.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

namespace Quadrel::Core {

/// The part of a section's QML that the section's C++ reads and writes.
class ProfileSectionItem
{
public:
    explicit ProfileSectionItem(QQuickItem* item) : _item(item) {}

    void SetActive(bool active)
    {
        if (_item)
            _item->setVisible(active);
    }
    // False both for a hidden section and for one whose item is gone.
    bool IsActive() const { return _item && _item->isVisible(); }
    QQuickItem* Part(const char* field) const;
    std::string TextOf(const char* field) const;
    void SetText(const char* field, std::string_view text) const;
    QQuickItem* Item() const { return _item; }

private:
    // The item is not owned here. The QPointer turns null when the item is destroyed, and the
    // accessors then return null, false or empty text.
    QPointer<QQuickItem> _item;
};

} // namespace Quadrel::Core
