/*
 * Gives the debug panels access by name to the items of a QML layout. Part() looks a name up as a
 * property of the root item, and the readers, writers and signal hooks go through it, apart from
 * OnSignal(), which uses the root itself. Nothing is cached: state lives in the items' own
 * properties, so a change made by the QML side is seen at the next read.
 */
#include "Tools/AdsDebug/PanelLooks.h"

#include "Engine/Text/SignalRelay.h"

#include <QStringList>
#include <QVariant>

namespace Corvane::Ads::DebugMenu {

// The action is discarded when there is no item, and the caller is not told.
void PanelLooks::Connect(QQuickItem* item, const char* signal, std::function<void()> action)
{
    if (item)
        Quadrel::Engine::SignalRelay::Connect(*item, signal, std::move(action));
}

QQuickItem* PanelLooks::Part(const char* name) const
{
    // The root must expose the part as a property holding the item. An unknown name gives an
    // invalid QVariant, which converts to null, as does a property of another type.
    return _root ? _root->property(name).value<QQuickItem*>() : nullptr;
}

std::string PanelLooks::Text(const char* name) const
{
    const QQuickItem* part = Part(name);
    return part ? part->property("text").toString().toStdString() : std::string();
}

void PanelLooks::SetText(const char* name, std::string_view text) const
{
    if (QQuickItem* part = Part(name))
        part->setProperty("text", ToQt(text));
}

bool PanelLooks::IsShown(const char* name) const
{
    const QQuickItem* part = Part(name);
    // Qt reports effective visibility: a part under a hidden parent reads as not shown, even after
    // SetShown(name, true).
    return part && part->isVisible();
}

void PanelLooks::SetShown(const char* name, bool shown) const
{
    if (QQuickItem* part = Part(name))
        part->setVisible(shown);
}

bool PanelLooks::IsInteractable(const char* name) const
{
    const QQuickItem* part = Part(name);
    return part && part->property("interactable").toBool();
}

void PanelLooks::SetInteractable(const char* name, bool interactable) const
{
    if (QQuickItem* part = Part(name))
        part->setProperty("interactable", interactable);
}

void PanelLooks::SetEditable(const char* name, bool editable) const
{
    if (QQuickItem* part = Part(name))
        part->setProperty("editable", editable);
}

bool PanelLooks::IsEditable(const char* name) const
{
    const QQuickItem* part = Part(name);
    return part && part->property("editable").toBool();
}

bool PanelLooks::IsChecked(const char* name) const
{
    const QQuickItem* part = Part(name);
    return part && part->property("checked").toBool();
}

void PanelLooks::SetChecked(const char* name, bool checked) const
{
    if (QQuickItem* part = Part(name))
        part->setProperty("checked", checked);
}

void PanelLooks::SetOptions(const char* name, const std::vector<std::string>& options) const
{
    // Replaces the whole list; the chosen index is not touched here.
    QStringList list;
    for (const std::string& option : options)
        list.push_back(ToQt(option));
    if (QQuickItem* part = Part(name))
        part->setProperty("options", list);
}

std::vector<std::string> PanelLooks::Options(const char* name) const
{
    std::vector<std::string> options;
    if (const QQuickItem* part = Part(name))
        for (const QVariant& option : part->property("options").toList())
            options.push_back(option.toString().toStdString());
    return options;
}

int PanelLooks::ChoiceIndex(const char* name) const
{
    const QQuickItem* part = Part(name);
    // -1 marks an absent part. A part that has no currentIndex property gives 0 instead, since an
    // invalid QVariant converts to 0.
    return part ? part->property("currentIndex").toInt() : -1;
}

void PanelLooks::SetChoiceIndex(const char* name, int index) const
{
    if (QQuickItem* part = Part(name))
        part->setProperty("currentIndex", index);
}

std::string PanelLooks::ChoiceText(const char* name) const
{
    const std::vector<std::string> options = Options(name);
    const int index = ChoiceIndex(name);
    // The index may be -1 or lie past the end of a list that has since been shortened. With two
    // options, 0 and 1 give a text and 2 gives the empty string.
    return index >= 0 && index < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(index)]
                                                                  : std::string();
}

void PanelLooks::OnPressed(const char* name, std::function<void()> action) const
{
    // SIGNAL() turns the signature into a string, so a misspelt signal still compiles; the name
    // must match the one the QML item declares.
    Connect(Part(name), SIGNAL(activated()), std::move(action));
}

void PanelLooks::OnToggled(const char* name, std::function<void()> action) const
{
    Connect(Part(name), SIGNAL(toggled()), std::move(action));
}

void PanelLooks::OnChosen(const char* name, std::function<void()> action) const
{
    Connect(Part(name), SIGNAL(chosen()), std::move(action));
}

void PanelLooks::OnSignal(const char* signal, std::function<void()> action) const
{
    Connect(_root, signal, std::move(action));
}

} // namespace Corvane::Ads::DebugMenu
