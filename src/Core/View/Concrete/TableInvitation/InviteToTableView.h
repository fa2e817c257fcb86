#pragma once

#include "Core/View/Concrete/AnimatedPopupMonoView.h"
#include "Core/View/Concrete/Pictures/RowPictures.h"
#include "Core/View/Interface/TableInvitation/IInviteToTableListener.h"
#include "Core/View/Interface/TableInvitation/IInviteToTableView.h"
#include "Runtime/Handle.h"

#include <array>
#include <vector>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// The invite screen's looks. Fields of its QML: `contentParent`, `titleText`, `emptyText`, the tab toggles
/// `roomTab` and `friendsTab`, the UiButton `closeButton`, the list `cells` with its model `cellModel`, and the
/// signals `invitePressed`/`removePressed` with the row in `pressedCell`. Rows are made as needed and never removed;
/// those beyond the list are hidden.
class InviteToTableView final : public AnimatedPopupMonoView, public IInviteToTableView
{
public:
    void Initialize() override;
    void FillView(const std::vector<InviteTablePlayer>& players, bool isTableFull) override;
    void SetListener(Handle<IInviteToTableListener> listener) override { _listener = std::move(listener); }
    void OnInvitePressed(std::int64_t uid) override;
    void OnRemovePressed(std::int64_t uid) override;
    void SetInviteButtonsActive(bool active) override;

    /// What the rows show, for the shown rows only.
    struct Row
    {
        std::string Name;
        std::string Chips;
        std::string Level;
        bool CanInvite = false;
        bool CanRemove = false;
    };
    std::vector<Row> ShownRows() const;
    InviteTableType SelectedTab() const { return _tab; }
    void PressTab(InviteTableType type);
    void PressInvite(int row);
    void PressRemove(int row);

protected:
    void Awake() override;
    AnimatedPopupData GetAnimatedPopupData() override;

private:
    void SetCellPicture(int cell, const QString& source);
    struct Cell
    {
        std::int64_t Uid = 0;
        bool IsInvited = false;
    };

    void SelectTab(InviteTableType type);
    void SetCellInvitable(int row, bool invitable);

    Handle<IInviteToTableListener> _listener;
    std::array<Engine::UiButton*, 2> _tabs{};
    InviteTableType _tab = InviteTableType::Room;
    std::vector<Cell> _cells;
    RowPictures _pictures{[this](int cell, const QString& source) { SetCellPicture(cell, source); }};
    int _shownCells = 0;
};

} // namespace Quadrel::Core
