#pragma once

#include "Core/View/Concrete/Email/EmailSectionItem.h"
#include "Core/View/Interface/Email/IEmailEnterCodeView.h"
#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentLastEmailView.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEmailConsentView.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILinkingEnterEmailView.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Core/View/Interface/Email/ILoginEnterEmailView.h"

#include <QQuickItem>

namespace Platform {
class Node;
}

namespace Quadrel::Core {

/// The section views' common show and hide: the section's item is visible exactly while it is shown.
class EmailSectionView : public virtual IEmailSectionView
{
public:
    EmailSectionView(QQuickItem* item, Platform::Node& node) : Section(item, node) {}

    void Show() override;
    void Hide() override;
    bool IsShown() const override;

protected:
    /// The reward as the sections show it: every digit, with the language's group separators.
    static std::string RewardText(std::int64_t chipReward);

    EmailSectionItem Section;
};

} // namespace Quadrel::Core
