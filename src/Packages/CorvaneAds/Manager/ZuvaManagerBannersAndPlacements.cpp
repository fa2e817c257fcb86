// The ads manager's formats that the game's screens do not use: banners, dynamic ad placements and custom content.
#include "Packages/CorvaneAds/Formats/BannerUtils.h"
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"
#include "Packages/CorvaneAds/Formats/NativeCustomContentLoader.h"
#include "Packages/CorvaneAds/Formats/NativeDynamicAdPlacement.h"
#include "Packages/CorvaneAds/Manager/AdTables.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Manager/ZuvaManagerRelay.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Format.h"

namespace Corvane::Ads {

using namespace ManagerRelay;

namespace {

constexpr std::string_view BannerTag = "ZuvaManagerBannerAd";

// Answers a copy of the stored pointer, or null when the key is missing, and adds no entry the way
// operator[] would. The copy shares ownership, so the ad stays alive for the caller even if its
// table entry is erased during the call.
template <class Table> auto FindIn(const Table& table, const std::string& key) -> typename Table::mapped_type
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

// Used for the trace of CreateBannerAd only.
std::string BannerPositionName(BannerPosition position)
{
    // The names are picked by the enum's numeric value, so their order must follow that of
    // BannerPosition; a value inserted in the enum has to be inserted at the same place here.
    constexpr std::string_view Names[] = {"Bottom",   "Top",        "Middle",      "TopLeft",
                                          "TopRight", "BottomLeft", "BottomRight", "Unset"};
    const auto index = static_cast<std::size_t>(position);
    // A value beyond the table is written as its number instead of reading past the end: 1 gives
    // "Top", while 8 gives "8".
    return index < std::size(Names) ? std::string(Names[index]) : std::to_string(index);
}

/// The surfaces of a slot's placements, as a copy that survives destroying them.
std::vector<std::string> SurfacesOf(const OptionalText& slot)
{
    std::vector<std::string> surfaces;
    const auto& placements = AdTables::Current().Placements;
    // A null slot is turned into the end iterator, so null and unknown slots both give an empty
    // list and the callers' loops do nothing.
    if (const auto found = slot ? placements.find(*slot) : placements.end(); found != placements.end())
        for (const auto& [surface, dap] : found->second)
            surfaces.push_back(surface);
    return surfaces;
}

} // namespace

// Banners.

void ZuvaManager::CreateBannerAd(const OptionalText& slot, BannerPosition bannerPosition, bool useSafeAreaOnly)
{
    // The missing size is handed on as nullopt, which selects the overload with the optional size;
    // that one does the checks and the registration.
    CreateBannerAd(slot, std::nullopt, bannerPosition, useSafeAreaOnly);
}

void ZuvaManager::CreateBannerAd(const OptionalText& slot, std::optional<AdSize> adSize, BannerPosition bannerPosition,
                                 bool useSafeAreaOnly)
{
    TraceCall(LOG_TAG, "CreateBannerAd",
              {adSize ? OptionalText(adSize->ToString()) : std::nullopt, BannerPositionName(bannerPosition),
               useSafeAreaOnly ? "True" : "False"});
    // A true answer implies that the slot has a value, so it can be dereferenced for the message.
    // The banner already in the slot is kept, with its own size and position, and the new request
    // is dropped.
    if (IsBannerAdExists(slot)) {
        AdLogger::Error("Banner Ad for " + *slot + " already available");
        return;
    }
    // A null slot has been warned about by IsBannerAdExists and ends here. An empty name passes,
    // since it is a valid key of the banner table.
    if (!slot)
        return;
    RegisterBanner(*slot, New<NativeBannerAd>(slot, adSize, bannerPosition, useSafeAreaOnly));
}

// Same checks in the same order as the overload with a BannerPosition, but the size is required
// and the place is given as coordinates.
void ZuvaManager::CreateBannerAd(const OptionalText& slot, AdSize adSize, int x, int y)
{
    TraceCall(LOG_TAG, "CreateBannerAd", {adSize.ToString(), std::to_string(x), std::to_string(y)});
    if (IsBannerAdExists(slot)) {
        AdLogger::Error("Banner Ad for " + *slot + " already available");
        return;
    }
    if (!slot)
        return;
    RegisterBanner(*slot, New<NativeBannerAd>(slot, adSize, x, y));
}

// Shared end of both CreateBannerAd overloads. It assigns to the slot without looking, so the
// caller must have made sure that the slot is free; otherwise the former banner would lose its
// entry without being detached or disposed.
void ZuvaManager::RegisterBanner(const std::string& slot, const std::shared_ptr<BannerAd>& banner)
{
    AdTables::Current().Banners[slot] = banner;
    // The relays are filed under the banner's address, which is how Detach finds them again in
    // DestroyBannerAd. A relay that is added without being pushed here would not be taken off with
    // the others.
    auto& relays = RelaysOf(*banner);
    relays.push_back(banner->AdLoaded.AddUntilRemoved(this, Forward<BannerAd>(OnBannerAdLoaded)));
    // ForwardSender goes with the manager's events that carry the banner alone, Forward with those
    // that also carry the event arguments.
    relays.push_back(banner->AdDisplayed.AddUntilRemoved(this, ForwardSender<BannerAd>(OnBannerAdDisplayed)));
    relays.push_back(banner->AdClicked.AddUntilRemoved(this, ForwardSender<BannerAd>(OnBannerAdClicked)));
    relays.push_back(
        banner->AdFailedToDisplay.AddUntilRemoved(this, ForwardSender<BannerAd>(OnBannerAdFailedToDisplay)));
    relays.push_back(
        banner->AdFailedMemoryThreshold.AddUntilRemoved(this, Forward<BannerAd>(OnBannerAdFailedMemoryThreshold)));
    AdLogger::Info("Banner Ad for " + slot + " created");
}

bool ZuvaManager::IsBannerAdExists(const OptionalText& slot) const
{
    if (IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning(std::string(BannerTag) + " IsBannerAdExists: null or empty Ad Slot.");
        // The warning does not decide the answer: an empty name is still looked up, and only a
        // null slot is false without a lookup.
        return slot && AdTables::Current().Banners.contains(*slot);
    }
    return AdTables::Current().Banners.contains(*slot);
}

std::shared_ptr<BannerAd> ZuvaManager::GetBannerAd(const OptionalText& slot) const
{
    if (IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning("Banner Ad: null or empty Ad Slot.");
        return nullptr;
    }
    return FindIn(AdTables::Current().Banners, *slot);
}

std::shared_ptr<BannerAd> ZuvaManager::CreateBannerAdIfNotExists(const OptionalText& slot)
{
    if (IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning(std::string(BannerTag) + " CreateBannerAdIfNotExists: null or empty Ad Slot.");
        return nullptr;
    }
    // Looks in the table directly because the name has already been checked, so a missing banner
    // causes no further warning.
    if (!AdTables::Current().Banners.contains(*slot))
        CreateBannerAd(slot, std::nullopt, BannerPosition::Top, true);
    // Read again from the table, because CreateBannerAd returns nothing; this gives the banner
    // just registered or the one that was there.
    return FindIn(AdTables::Current().Banners, *slot);
}

void ZuvaManager::ShowBannerAd(const OptionalText& slot)
{
    // Null and unknown slots both end up as a null banner and share one error message. An empty
    // name is looked up like any other.
    const auto banner = slot ? FindIn(AdTables::Current().Banners, *slot) : nullptr;
    if (!banner) {
        AdLogger::Error("Banner Ad for " + slot.value_or("") + " not available");
        return;
    }
    banner->Show();
    AdLogger::Info("Banner Ad for " + *slot + " show called");
}

void ZuvaManager::HideBannerAd(const OptionalText& slot)
{
    // Hiding a banner that does not exist is silently ignored, unlike showing or positioning one,
    // which logs an error.
    if (const auto banner = slot ? FindIn(AdTables::Current().Banners, *slot) : nullptr)
        banner->Hide();
}

void ZuvaManager::SetBannerPosition(const OptionalText& slot, int x, int y, int width, int height)
{
    const auto banner = slot ? FindIn(AdTables::Current().Banners, *slot) : nullptr;
    if (!banner) {
        AdLogger::Error(Format("Banner Ad for {0} not available", slot.value_or("")));
        return;
    }
    // SetPosition is called on the native type. The cast is unchecked and relies on both
    // CreateBannerAd overloads registering a NativeBannerAd; a different kind of banner in the
    // table would make it undefined behaviour.
    std::static_pointer_cast<NativeBannerAd>(banner)->SetPosition(x, y, width, height);
}

void ZuvaManager::DestroyBannerAd(const OptionalText& slot)
{
    SlotTable<BannerAd>& banners = AdTables::Current().Banners;
    const auto found = slot ? banners.find(*slot) : banners.end();
    if (found == banners.end())
        return;
    // Takes a share of the banner before the entry is erased. A reference into the table would
    // dangle after the erase, and the banner is still needed for Detach and Dispose.
    const std::shared_ptr<BannerAd> banner = found->second;
    banners.erase(found);
    // The relays come off before the disposal, so nothing the banner raises while being disposed
    // reaches the manager's events. The slot is already free by then and can be filled again.
    Detach(*banner);
    banner->Dispose();
}

bool ZuvaManager::IsAdaptiveBannersEnabled()
{
    // A reference into the shared tables, so the answer outlives this call. Empty means not asked
    // yet; a stored false counts as an answer and does not lead to another native call.
    std::optional<bool>& enabled = AdTables::Current().AdaptiveBanners;
    if (!enabled)
        enabled = NativeInterface::IsAdaptiveBannersEnabled();
    return *enabled;
}

// Dynamic ad placements.

bool ZuvaManager::IsDAPExists(const OptionalText& slot, const OptionalText& surface) const
{
    if (IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning("ZuvaManagerDAP IsDAPExists: null or empty Ad Slot.");
        return false;
    }
    if (!surface || surface->empty()) {
        AdLogger::Warning("ZuvaManagerDAP IsDAPExists: null or empty surface name.");
        return false;
    }
    const auto& placements = AdTables::Current().Placements;
    // Two levels of lookup, slot and then surface. It uses find, so asking about an unknown slot
    // leaves no empty inner table behind.
    const auto found = placements.find(*slot);
    return found != placements.end() && found->second.contains(*surface);
}

std::shared_ptr<DynamicAdPlacement> ZuvaManager::GetDAP(const OptionalText& slot, const OptionalText& surface) const
{
    // Both finds are dereferenced unchecked, because IsDAPExists has just confirmed the slot and
    // the surface. Its warnings for null or empty names therefore also appear for each method that
    // goes through GetDAP.
    return IsDAPExists(slot, surface) ? AdTables::Current().Placements.find(*slot)->second.find(*surface)->second
                                      : nullptr;
}

void ZuvaManager::CreateDAPIcon(const OptionalText& slot, const OptionalText& surface, int maxAdWidth, int maxAdHeight)
{
    if (IsNullOrEmptyAdSlot(slot) || !surface || surface->empty()) {
        AdLogger::Error("Cannot create DAP icon because ad slot name or surface name is null or empty");
        return;
    }
    if (IsDAPExists(slot, surface)) {
        AdLogger::Error("DAP for " + *slot + " with surface name " + *surface + " already available");
        return;
    }
    const auto dap = New<NativeDynamicAdPlacement>(slot, surface, maxAdWidth, maxAdHeight);
    // The first placement of a slot creates the slot's inner table here; DestroyDAP removes that
    // table again with the last surface.
    AdTables::Current().Placements[*slot][*surface] = dap;
    Attach(*dap);
    AdLogger::Info("DAP for " + *slot + " with surface name " + *surface + " created");
}

void ZuvaManager::Attach(DynamicAdPlacement& dap)
{
    // One list for the whole placement, so a single Detach ends the icon's relays and the
    // full-screen ad's together. An event added to DynamicAdPlacement reaches the game only if it
    // gets its own line here.
    auto& relays = RelaysOf(dap);
    using P = DynamicAdPlacement;
    relays.push_back(dap.DAPIconLoaded.AddUntilRemoved(this, Forward<P>(OnDAPIconLoaded)));
    relays.push_back(dap.DAPIconDisplayed.AddUntilRemoved(this, Forward<P>(OnDAPIconDisplayed)));
    relays.push_back(dap.DAPIconClicked.AddUntilRemoved(this, Forward<P>(OnDAPIconClicked)));
    relays.push_back(dap.DAPIconFailedToDisplay.AddUntilRemoved(this, Forward<P>(OnDAPIconFailedToDisplay)));
    relays.push_back(dap.DAPFailedMemoryThreshold.AddUntilRemoved(this, Forward<P>(OnDAPFailedMemoryThreshold)));
    relays.push_back(dap.FullScreenAdDisplayed.AddUntilRemoved(this, Forward<P>(OnFullScreenAdDisplayed)));
    relays.push_back(dap.FullScreenAdClicked.AddUntilRemoved(this, Forward<P>(OnFullScreenAdClicked)));
    relays.push_back(dap.FullScreenAdFailedToDisplay.AddUntilRemoved(this, Forward<P>(OnFullScreenAdFailedToDisplay)));
    relays.push_back(dap.FullScreenAdFailedToLoad.AddUntilRemoved(this, Forward<P>(OnFullScreenAdFailedToLoad)));
    relays.push_back(dap.FullScreenAdLoaded.AddUntilRemoved(this, Forward<P>(OnFullScreenAdLoaded)));
    relays.push_back(dap.FullScreenAdDismissed.AddUntilRemoved(this, Forward<P>(OnFullScreenAdDismissed)));
}

std::shared_ptr<DynamicAdPlacement> ZuvaManager::CreateDAPIfNotExists(const OptionalText& slot,
                                                                      const OptionalText& surface)
{
    // An existing placement is returned as it is; the default maximum sizes below apply to a new
    // one only.
    if (const auto existing = GetDAP(slot, surface))
        return existing;
    CreateDAPIcon(slot, surface, DEFAULT_MAX_AD_WIDTH, DEFAULT_MAX_AD_HEIGHT);
    // Still null when a name was null or empty, since CreateDAPIcon refuses those. Callers must
    // check the result, as PrecacheDAP and ShowDAPIcon do.
    return GetDAP(slot, surface);
}

void ZuvaManager::PrecacheDAP(const OptionalText& slot, const OptionalText& surface)
{
    // A placement was returned, so both names have values and can be dereferenced in the log line.
    if (const auto dap = CreateDAPIfNotExists(slot, surface)) {
        dap->Precache();
        AdLogger::Info("DAP for " + *slot + " with surface name " + *surface + " precached");
    }
}

void ZuvaManager::ShowDAPIcon(const OptionalText& slot, const OptionalText& surface)
{
    // Showing creates the placement when needed, without a separate precache; HideDAPIcon and the
    // position setters act on existing ones only.
    if (const auto dap = CreateDAPIfNotExists(slot, surface)) {
        dap->Show();
        AdLogger::Info(Format("DAP for {0} show called with surface name: {1}", *slot, *surface));
    }
}

void ZuvaManager::HideDAPIcon(const OptionalText& slot, const OptionalText& surface)
{
    if (const auto dap = GetDAP(slot, surface))
        dap->Hide();
}

void ZuvaManager::HideDAPsForAdSlot(const OptionalText& slot)
{
    // Goes through HideDAPIcon by name, so each placement is looked up afresh and one that has
    // gone in the meantime is skipped.
    for (const std::string& surface : SurfacesOf(slot))
        HideDAPIcon(slot, surface);
}

void ZuvaManager::SetDAPIconPosition(const OptionalText& slot, const OptionalText& surface, int x, int y, int width,
                                     int height)
{
    const auto dap = GetDAP(slot, surface);
    if (!dap) {
        AdLogger::Error(
            Format("DAP for {0} with surface name {1} not available", slot.value_or(""), surface.value_or("")));
        return;
    }
    dap->SetPosition(x, y, width, height);
}

void ZuvaManager::SetDAPIconPosition(const OptionalText& slot, const OptionalText& surface,
                                     const Platform::Node* rectTransform)
{
    const auto dap = GetDAP(slot, surface);
    if (!dap) {
        AdLogger::Error(
            Format("DAP for {0} with surface name {1} not available", slot.value_or(""), surface.value_or("")));
        return;
    }
    // Checked after the placement, so slot and surface are known to have values in this message.
    if (!rectTransform) {
        AdLogger::Error(Format("rectTransform cannot be null for ad slot {0} with surface name {1}", *slot, *surface));
        return;
    }
    // Every canvas is drawn through the main camera: the rectangle's corners in the world, seen on the screen.
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    // The rectangle in the node's own coordinates, with Y growing upwards: its top edge is Y plus
    // Height.
    const Platform::Rect local = rectTransform->LocalRect();
    // Takes a local point through the node's transform into the world and then onto the screen, so
    // the position and scale of the node are accounted for. Only two opposite corners are
    // projected, which describes an unrotated rectangle.
    const auto onScreen = [&](float x, float y) {
        return camera.WorldToScreen(rectTransform->TransformPoint({x, y, 0}));
    };
    const Platform::Vector2 topLeft = onScreen(local.X, local.Y + local.Height);
    const Platform::Vector2 bottomRight = onScreen(local.X + local.Width, local.Y);
    const float scale = BannerUtils::ScaleFactor();
    // Whole pixels, truncated; the allowance keeps a transform's rounding noise from costing a pixel.
    constexpr float RoundingAllowance = 1e-3f;
    // Truncates to whole pixels first, then divides by the scale factor and truncates again. With
    // a scale of 2, 99.9996 becomes 100 and then 50; without the allowance it would become 99 and
    // then 49.
    const auto scaled = [scale](float pixels) {
        return static_cast<int>(static_cast<float>(static_cast<int>(pixels + RoundingAllowance)) / scale);
    };
    // Screen Y grows upwards while the placement counts from the top, hence the subtraction from
    // the screen height. With a height of 1080, corners at (150, 1005) and (250, 955) and a scale
    // of 2, this sets x 75, y 37, width 50 and height 25.
    dap->SetPosition(scaled(topLeft.X), scaled(camera.ScreenSize().Y - topLeft.Y), scaled(bottomRight.X - topLeft.X),
                     scaled(topLeft.Y - bottomRight.Y));
}

void ZuvaManager::DestroyDAP(const OptionalText& slot, const OptionalText& surface)
{
    // This pointer keeps the placement alive once its table entry is erased, until it has been
    // detached and disposed.
    const auto dap = GetDAP(slot, surface);
    if (!dap)
        return;
    auto& placements = AdTables::Current().Placements;
    const auto inner = placements.find(*slot);
    inner->second.erase(*surface);
    // Drops the slot with its last surface, so the table holds no slots without placements. The
    // inner table must not be used after this.
    if (inner->second.empty())
        placements.erase(inner);
    Detach(*dap);
    dap->Dispose();
}

void ZuvaManager::DestroyDAPsForAdSlot(const OptionalText& slot)
{
    // The names are collected before the loop because DestroyDAP erases from the very tables they
    // come from, including the slot's inner table at the last surface.
    for (const std::string& surface : SurfacesOf(slot))
        DestroyDAP(slot, surface);
}

// Custom content.

bool ZuvaManager::IsCustomContentExists(const OptionalText& slot) const
{
    const auto& loaders = AdTables::Current().CustomContents;
    // The table itself may be absent, so it is tested before the lookup. Null slot, absent table
    // and unknown slot all give false, without a warning.
    return slot && loaders && loaders->contains(*slot);
}

std::shared_ptr<CustomContentLoader> ZuvaManager::GetCustomContentLoader(const OptionalText& slot) const
{
    // The existence check covers the table as well as the entry, so neither needs testing again
    // here.
    return IsCustomContentExists(slot) ? AdTables::Current().CustomContents->find(*slot)->second : nullptr;
}

void ZuvaManager::CreateCustomContentLoader(const OptionalText& slot)
{
    if (IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning("CustomContentLoader: null or empty Ad Slot.");
        return;
    }
    // Held by reference, so that the loader below goes into the shared table and not into a copy.
    auto& loaders = AdTables::Current().CustomContents;
    if (!loaders) {
        AdLogger::Warning("CustomContentLoader: the ads runner has not started; no loader for " + *slot);
        return;
    }
    // An existing loader is kept without a message, which lets CreateCustomContentIfNotExists call
    // this method unconditionally.
    if (loaders->contains(*slot))
        return;
    const auto loader = New<NativeCustomContentLoader>();
    // The relays are attached before the loader can be found in the table, so nobody gets hold of
    // one whose events do not yet reach the manager.
    Attach(*loader);
    loaders->emplace(*slot, loader);
}

void ZuvaManager::Attach(CustomContentLoader& loader)
{
    auto& relays = RelaysOf(loader);
    using L = CustomContentLoader;
    relays.push_back(loader.ContentFailedToLoad.AddUntilRemoved(this, Forward<L>(OnCustomContentFailedToLoad)));
    relays.push_back(loader.ContentLoaded.AddUntilRemoved(this, Forward<L>(OnCustomContentLoaded)));
    relays.push_back(loader.FailedHandleClick.AddUntilRemoved(this, Forward<L>(OnCustomContentFailedHandleClick)));
    relays.push_back(loader.HandledClick.AddUntilRemoved(this, Forward<L>(OnCustomContentHandledClick)));
}

std::shared_ptr<CustomContentLoader> ZuvaManager::CreateCustomContentIfNotExists(const OptionalText& slot)
{
    if (IsNullOrEmptyAdSlot(slot)) {
        AdLogger::Warning("CustomContentLoader: null or empty Ad Slot.");
        return nullptr;
    }
    CreateCustomContentLoader(slot);
    // Null when no table exists yet, since CreateCustomContentLoader then only warns.
    return GetCustomContentLoader(slot);
}

void ZuvaManager::LoadCustomContentLoader(const OptionalText& slot)
{
    // The loader is made without a slot, so the slot is given to it with each load.
    if (const auto loader = CreateCustomContentIfNotExists(slot))
        loader->loadCustomContent(slot);
}

void ZuvaManager::DestroyCustomContentLoader(const OptionalText& slot)
{
    const auto loader = GetCustomContentLoader(slot);
    if (!loader)
        return;
    // Detached before the disposal, as with banners and placements, so that the game hears nothing
    // more of this loader.
    Detach(*loader);
    // The table is dereferenced unchecked: a loader was found in it above. The local pointer keeps
    // the loader alive for the disposal that follows.
    AdTables::Current().CustomContents->erase(*slot);
    loader->Dispose();
}

} // namespace Corvane::Ads
