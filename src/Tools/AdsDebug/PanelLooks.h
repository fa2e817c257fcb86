#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Ads::DebugMenu {

/// The parts of a debug panel's looks, by the names its QML file gives them, and the few things the panels do with
/// them: texts, shown and usable states, switches, choices and presses. A part that the file does not name is
/// absent: reading it gives the empty value and writing it does nothing, as for a reference left unassigned.
class PanelLooks
{
public:
    PanelLooks() = default;
    explicit PanelLooks(QQuickItem* root) : _root(root) {}

    QQuickItem* Root() const { return _root; }
    QQuickItem* Part(const char* name) const;
    bool Has(const char* name) const { return Part(name) != nullptr; }

    std::string Text(const char* name) const;
    void SetText(const char* name, std::string_view text) const;
    bool IsShown(const char* name) const;
    void SetShown(const char* name, bool shown) const;
    bool IsInteractable(const char* name) const;
    void SetInteractable(const char* name, bool interactable) const;
    /// A field that may be typed in, or not.
    void SetEditable(const char* name, bool editable) const;
    bool IsEditable(const char* name) const;
    bool IsChecked(const char* name) const;
    void SetChecked(const char* name, bool checked) const;
    void SetOptions(const char* name, const std::vector<std::string>& options) const;
    std::vector<std::string> Options(const char* name) const;
    int ChoiceIndex(const char* name) const;
    void SetChoiceIndex(const char* name, int index) const;
    /// The text of the chosen option, or empty.
    std::string ChoiceText(const char* name) const;

    /// Runs `action` on each press of a button (its `activated` signal), each change of a switch (`toggled`) or
    /// each choice of a drop-down (`chosen`).
    void OnPressed(const char* name, std::function<void()> action) const;
    void OnToggled(const char* name, std::function<void()> action) const;
    void OnChosen(const char* name, std::function<void()> action) const;
    /// The same for a signal of the root, named as Qt's SIGNAL() names it.
    void OnSignal(const char* signal, std::function<void()> action) const;

    /// Runs `action` on each `signal` of the item, when there is one.
    static void Connect(QQuickItem* item, const char* signal, std::function<void()> action);
    static QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

private:
    QPointer<QQuickItem> _root;
};

} // namespace Corvane::Ads::DebugMenu
