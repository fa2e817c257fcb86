/*
 * Checks which view name the theme decorator passes to the generator it wraps. A settable theme
 * service supplies the active theme, and a recording generator answers with the very name it was
 * asked for, so the returned data shows the name after any swap. A table of cases runs through one
 * decorator, with the theme changed between requests.
 */
#include "Core/Service/Theme/IThemeService.h"
#include "Core/View/ViewGeneratorThemeDecorator.h"
#include "Support/LoopTest.h"

using namespace Quadrel::Core;

namespace {

// Gives the test the active theme as a plain field. Writing to Theme does not raise the change
// event, so the decorator passes only if it asks for the theme again on later requests.
class FixedTheme final : public IThemeService
{
public:
    ThemeType GetActiveTheme() const override { return Theme; }
    Event<ThemeType>& OnThemeChanged() override { return _changed; }
    void FetchLastThemeFromPref() override {}
    ThemeType Theme = ThemeType::Default;

private:
    Event<ThemeType> _changed;
};

// Loads nothing: both getters return finished tasks with a null view, so the test can read Result
// at once.
class RecordingGenerator final : public IViewGenerator
{
public:
    Task<ViewData> GetView(ViewName name, LayerName layer, int order, ViewType) override
    {
        Asked.push_back(name);
        return Task<ViewData>::FromResult(ViewData{nullptr, name, layer, order});
    }
    Task<ObjectViewData> GetViewInWorld(ViewName name, ViewType) override
    {
        Asked.push_back(name);
        return Task<ObjectViewData>::FromResult(ObjectViewData(nullptr, name));
    }
    void OnViewDisposed(ViewName name, LayerName, int) override { Disposed.push_back(name); }
    void ChangeGameParentRenderState(bool) override {}

    std::vector<ViewName> Asked;
    std::vector<ViewName> Disposed;
};

TEST(ViewGeneratorThemeDecoratorTest, OnlyThemesWithTheirOwnScreensSwapTheLoginMainAndLobbyViews)
{
    // Asked is the name given to the decorator, and Loaded is the name the wrapped generator has
    // to receive.
    struct Case
    {
        ThemeType Theme;
        ViewName Asked;
        ViewName Loaded;
    };
    // Default, Winter, Ramazan and RepublicDay keep the plain names. Under Summer the login, main
    // and lobby views are swapped, SettingsView passes unchanged, and a name that is already a
    // summer one is not swapped again.
    const Case cases[] = {
        {ThemeType::Default, ViewName::LoginView, ViewName::LoginView},
        {ThemeType::Winter, ViewName::MainView, ViewName::MainView},
        {ThemeType::Ramazan, ViewName::LobbyView, ViewName::LobbyView},
        {ThemeType::RepublicDay, ViewName::LoginView, ViewName::LoginView},
        {ThemeType::Summer, ViewName::LoginView, ViewName::ThemeSummerLoginView},
        {ThemeType::Summer, ViewName::MainView, ViewName::ThemeSummerMainView},
        {ThemeType::Summer, ViewName::LobbyView, ViewName::ThemeSummerLobbyView},
        {ThemeType::Summer, ViewName::SettingsView, ViewName::SettingsView},
        {ThemeType::Summer, ViewName::ThemeSummerLoginView, ViewName::ThemeSummerLoginView},
        {ThemeType::ThemePark, ViewName::LobbyView, ViewName::ThemeThemeParkLobbyView},
        {ThemeType::Autumn, ViewName::MainView, ViewName::ThemeAutumnMainView},
        {ThemeType::Spring, ViewName::Tile, ViewName::Tile},
    };
    const auto theme = New<FixedTheme>();
    const auto inner = New<RecordingGenerator>();
    // One decorator serves all the cases, so a theme remembered from an earlier case would show as
    // a wrong name in a later one.
    ViewGeneratorThemeDecorator decorator(inner, theme);
    for (const Case& c : cases) {
        theme->Theme = c.Theme;
        const ViewData data = decorator.GetViewFromBottom<IView>(c.Asked).Result();
        EXPECT_EQ(data.ViewName, c.Loaded) << EnumName(c.Theme) << " " << EnumName(c.Asked);
    }
    theme->Theme = ThemeType::Spring;
    // Views placed in the world follow the same rule as those on a layer.
    EXPECT_EQ(decorator.GetViewInWorld<IView>(ViewName::LoginView).Result().ViewName, ViewName::ThemeSpringLoginView);
    // The active theme is Spring by now, while the disposed view is a summer one. A disposal names
    // the view that was loaded, so it must not be translated by the theme of the moment.
    decorator.OnViewDisposed(ViewName::ThemeSummerLoginView, LayerName::BottomUI, 0);
    EXPECT_EQ(inner->Disposed, std::vector{ViewName::ThemeSummerLoginView}) << "disposals pass unchanged";
}

} // namespace
