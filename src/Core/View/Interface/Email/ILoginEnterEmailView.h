#pragma once

#include "Core/View/Interface/Email/IEmailSectionView.h"
#include "Core/View/Interface/Email/ILoginEnterEmailStateSectionListener.h"
#include "Runtime/Handle.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

class ILoginEnterEmailView : public virtual IEmailSectionView
{
public:
    virtual void SetListener(Handle<ILoginEnterEmailStateSectionListener> listener) = 0;
    virtual void OnRequestCodeToEmailFailed() = 0;
    virtual void Fill(const std::string& userName) = 0;
    /// The addresses already linked on this device; up to three are offered.
    virtual void FillEmailList(const std::vector<std::string>& addresses) = 0;
};

} // namespace Quadrel::Core
