/*
 * Lights or dims the two badges of the race table's felt. FillSortedSign writes a colour into each
 * badge, and the getters read it back, so the QML colour is the only record of the state.
 */
#include "Core/View/Concrete/Vedozo/VedozoBaseGameUIView.h"

#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QColor>

namespace Quadrel::Core {

namespace {

const QColor ActiveBadge("#9e701c");
// Qt reads eight digits with alpha first: 0x55 is 85 of 255, so this is black at one third
// opacity.
const QColor DefaultBadge("#55000000");

void Light(QQuickItem& badge, bool active)
{
    badge.setProperty("color", active ? ActiveBadge : DefaultBadge);
}

} // namespace

void VedozoBaseGameUIView::Awake()
{
    BaseView::Awake();
    Platform::SetPlainText(Field("groupsCaption"), Util::Localized("vedozo_badge_sets"));
    Platform::SetPlainText(Field("pairsCaption"), Util::Localized("vedozo_badge_pairs"));
}

void VedozoBaseGameUIView::FillSortedSign(bool isAnyGroupOrRun, bool isAnyPair)
{
    Light(Field("groupsBadge"), isAnyGroupOrRun);
    Light(Field("pairsBadge"), isAnyPair);
}

bool VedozoBaseGameUIView::IsGroupsActive() const
{
    return Field("groupsBadge").property("color").value<QColor>() == ActiveBadge;
}

bool VedozoBaseGameUIView::IsPairsActive() const
{
    return Field("pairsBadge").property("color").value<QColor>() == ActiveBadge;
}

} // namespace Quadrel::Core
