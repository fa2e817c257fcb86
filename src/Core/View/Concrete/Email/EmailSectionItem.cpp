#include "Core/View/Concrete/Email/EmailSectionItem.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Text/SignalRelay.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"

namespace Quadrel::Core {

// A section's item.

QQuickItem* EmailSectionItem::Part(const char* field) const
{
    return _item ? _item->property(field).value<QQuickItem*>() : nullptr;
}

std::string EmailSectionItem::TextOf(const char* field) const
{
    QQuickItem* part = Part(field);
    return part ? part->property("text").toString().toStdString() : std::string();
}

void EmailSectionItem::SetText(const char* field, std::string_view text) const
{
    if (QQuickItem* part = Part(field))
        Platform::SetPlainText(*part, text);
}

void EmailSectionItem::SetVisible(const char* field, bool visible) const
{
    if (QQuickItem* part = Part(field))
        part->setVisible(visible);
}

bool EmailSectionItem::IsVisible(const char* field) const
{
    QQuickItem* part = Part(field);
    return part && part->isVisible();
}

Engine::UiButton* EmailSectionItem::Button(const char* field, std::function<void()> action) const
{
    return Button(Part(field), std::move(action));
}

Engine::UiButton* EmailSectionItem::Button(QQuickItem* item, std::function<void()> action) const
{
    if (!item)
        return nullptr;
    auto& button = Engine::UiButton::Attach(*_node, *item);
    button.AddOnClickListener(std::move(action));
    return &button;
}

void EmailSectionItem::PassPointerToQt(QQuickItem& item) const
{
    // Typing, the caret and the selection belong to Qt.
    Platform::AddTouchTarget(*_node, item).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
}

} // namespace Quadrel::Core
