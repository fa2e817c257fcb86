#pragma once

#include "Core/View/Concrete/Profile/ProfileSectionItem.h"
#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionListener.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Core/View/Interface/Profile/IReportProfileListener.h"
#include "Core/View/Interface/Profile/IReportProfileSectionView.h"
#include "Core/View/Interface/Profile/IStatisticProfileSectionView.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <QQuickItem>

#include <vector>

namespace Platform {
class Node;
}

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The report section's looks (see `ProfileReport.qml`): the reasons, chosen one at a time or, in the legal
/// complaint form, several at once; send is enabled while a reason is chosen and the complaint is not empty.
class ReportProfileSectionView final : public IReportProfileSectionView
{
public:
    ReportProfileSectionView(QQuickItem* item, Platform::Node& node);

    void SetSectionActive(bool active) override;
    void SetListener(Handle<IReportProfileListener> listener) override { _listener = std::move(listener); }
    void SetComplaintCategories(const std::vector<std::string>& reasons, bool isDsa, const std::string& mail) override;
    std::vector<std::int32_t> SelectedIndices() const override { return _selected; }
    void SetEmailAreaVisible(bool visible) override;
    void ClearForm() override;

    void PressReason(int index);
    void SetComplaint(const std::string& text);
    void PressSend();
    bool IsSendEnabled() const { return _sendEnabled; }
    bool IsEmailAreaVisible() const;

private:
    void UpdateSend();
    void ShowSelection();

    ProfileSectionItem _item;
    Handle<IReportProfileListener> _listener;
    Engine::UiButton* _send = nullptr;
    std::vector<std::int32_t> _selected;
    std::size_t _reasonCount = 0;
    bool _multiSelect = false;
    bool _sendEnabled = false;
};

} // namespace Quadrel::Core
