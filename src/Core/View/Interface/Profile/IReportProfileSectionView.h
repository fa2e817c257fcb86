#pragma once

#include "Core/View/Interface/Profile/IProfileSectionView.h"
#include "Core/View/Interface/Profile/IReportProfileListener.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// The report section: the reasons, the complaint text, an e-mail area for the legal complaint form and send.
class IReportProfileSectionView : public IProfileSectionView
{
public:
    virtual void SetListener(Handle<IReportProfileListener> listener) = 0;
    /// Empties the form first; in the legal form several reasons may be chosen and its own notes show.
    virtual void SetComplaintCategories(const std::vector<std::string>& reasons, bool isDsa,
                                        const std::string& mail) = 0;
    virtual std::vector<std::int32_t> SelectedIndices() const = 0;
    virtual void SetEmailAreaVisible(bool visible) = 0;
    /// Empties the fields and the choice.
    virtual void ClearForm() = 0;
};

} // namespace Quadrel::Core
