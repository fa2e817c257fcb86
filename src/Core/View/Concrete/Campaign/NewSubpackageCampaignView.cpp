/*
 * Shows a title picture chosen by language where the base offer takes a description text.
 */
#include "Core/View/Concrete/Campaign/NewSubpackageCampaignView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Campaign/WatchAdPopupView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Scene/Node.h"

#include <QQuickItem>

namespace Quadrel::Core {

void NewSubpackageCampaignView::SetDescription(const std::string&, const std::string& langCode)
{
    QQuickItem* title = OptionalField("titleImage");
    // The picture's source is read from the root's properties, so both items are needed; without
    // either, the title stays as it is.
    if (title && Root())
        title->setProperty("source", Root()->property(langCode == "tr" ? "trSprite" : "enSprite"));
}

} // namespace Quadrel::Core
