#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

class PartnerData;

/// The tabs of the store.
enum class EStoreSection : std::int32_t { Chips = 0, Tickets = 1, Fizzo = 2, Velmora = 3, None = 4 };
QUADREL_ENUM(EStoreSection, Chips, Tickets, Fizzo, Velmora, None)

/// How the store is to be opened and who opened it, and the store's two events.
class StoreData : public virtual Object
{
public:
    EStoreSection StoreSection() const { return _storeSection; }
    void SetStoreSection(EStoreSection section);
    std::int64_t MinimumAmountForFilter() const { return _minimumAmountForFilter; }
    void SetMinimumAmountForFilter(std::int64_t amount);

    /// "shop", "chip_button", "ticket_button" or "not_enough".
    std::string Source = "shop";
    /// Why the store was opened with "not_enough": "room", "reward_center", "risky:<amount>".
    std::string NotEnoughReason;

    Event<> OnStorePurchaseSuccessful;
    Event<> OnStorePageClosed;

    void StorePurchaseSucceed() { OnStorePurchaseSuccessful.Raise(); }
    void StoreClosed() { OnStorePageClosed.Raise(); }

private:
    EStoreSection _storeSection = EStoreSection::Chips;
    std::int64_t _minimumAmountForFilter = 0;
};

/// The content of one store tab.
struct StoreContentModel
{
    EStoreSection Section = EStoreSection::None;
    std::vector<ProductItem> Products;
    std::int64_t MinAmountFilter = 0;
    std::shared_ptr<const PartnerData> PartnerData;
};

} // namespace Quadrel::Core
