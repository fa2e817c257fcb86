#pragma once

#include "Core/View/Interface/Email/IEmailEnterCodeListener.h"
#include "Core/View/Interface/Email/IEmailEnterCodeView.h"
#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentView.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"

#include <QPointer>
#include <QQuickItem>

#include <string>

namespace Platform {
class Node;
}

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// One section's item of an e-mail popup's QML, and the parts it names.
class EmailSectionItem
{
public:
    EmailSectionItem(QQuickItem* item, Platform::Node& node) : _item(item), _node(&node) {}

    QQuickItem* Item() const { return _item; }
    QQuickItem* Part(const char* field) const;
    std::string TextOf(const char* field) const;
    void SetText(const char* field, std::string_view text) const;
    void SetVisible(const char* field, bool visible) const;
    bool IsVisible(const char* field) const;
    /// The button of a part, with a click action; null when the part is missing.
    Engine::UiButton* Button(const char* field, std::function<void()> action) const;
    Engine::UiButton* Button(QQuickItem* item, std::function<void()> action) const;
    /// Lets presses on a text input reach Qt.
    void PassPointerToQt(QQuickItem& item) const;

private:
    QPointer<QQuickItem> _item;
    Platform::Node* _node;
};

} // namespace Quadrel::Core
