/*
 * Builds the two contents and the close button in Awake, then lets each Fill restart the pop-in
 * and the fade and hand the model's values to the contents. Awake must have run before Fill or a
 * call by popup index, since these use the contents it creates. The tweens work on guarded item
 * pointers, so a step that comes after an item is gone does nothing.
 */
#include "Core/View/Concrete/Vedozo/VedozoPopupView.h"

#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Format.h"

#include <QPointer>

namespace Quadrel::Core {

void VedozoPopupView::Awake()
{
    MonoView::Awake();
    _first = New<VedozoPopupContentView>(*this, GetNode(), Field("firstContent"));
    _second = New<VedozoPopupContentView>(*this, GetNode(), Field("secondContent"));
    _close = &Engine::UiButton::Attach(GetNode(), Field("closeButton"));
    _close->AddOnClickListener(Weak(this, [this] {
        if (const auto listener = _listener.Lock())
            listener->OnCloseButtonPressed();
    }));
    Field("closeButton").setVisible(false);
}

void VedozoPopupView::Fill(const VedozoPopupModel& model)
{
    // Without its panel the popup leaves everything as it was, the running tweens and contents
    // included.
    QQuickItem* panel = OptionalField("contentParent");
    if (!panel)
        return;
    // An empty second title is the sign for a popup with one content.
    const bool single = model.SecondButtonTitle().empty();
    QPointer<QQuickItem> panelItem(panel);
    QPointer<QQuickItem> close(&Field("closeButton"));
    const bool closeShown = model.IsCloseButtonActive();
    close->setVisible(false);
    // Two pop-ins at once would both write the scale, and the earlier one's completion would apply
    // the earlier model's choice for the close button.
    if (_popIn)
        _popIn->Kill();
    panel->setScale(0);
    panel->setVisible(true);
    _popIn = Platform::Tweens::Value(this, 0, 1, PopIn.TotalSeconds(), [panelItem](float scale) {
        if (panelItem)
            panelItem->setScale(scale);
    });
    _popIn->OnComplete([close, closeShown] {
        if (close)
            close->setVisible(closeShown);
    });
    QPointer<QQuickItem> fade(&Field("fadePanel"));
    if (_fade)
        _fade->Kill();
    // The fade starts from the present opacity, so filling a popup that is already dimmed does not
    // flash the lobby bright.
    _fade = Platform::Tweens::Value(this, static_cast<float>(fade->opacity()), FadeAlpha, FadeIn.TotalSeconds(),
                                    [fade](float alpha) {
                                        if (fade)
                                            fade->setOpacity(alpha);
                                    });
    Field("secondContent").setVisible(!single);
    // Only a single content gets the remaining time and its callback; beside a second one the
    // first shows no countdown.
    _first->FillContent({.ContentType = model.FirstContentImage(),
                         .Description = model.FirstContentDescription(),
                         .ButtonText = model.FirstButtonTitle(),
                         .IsBigPrizeTextActive = model.IsBigPrizeTextActiveOnFirst(),
                         .IsRemainingTimeActive = single && model.IsRemainingTimeActive(),
                         .RemainingTime = model.RemainingTime(),
                         .BigPrizeText = model.BigPrizeText(),
                         .OnClick = model.OnFirstContentClick(),
                         .OnRetryTimerFinished = single ? model.OnRemainingTimeFinished() : nullptr});
    // A hidden second content keeps its old filling. That leaves no countdown running, as it is
    // never given a remaining time.
    if (!single)
        _second->FillContent({.ContentType = model.SecondContentImage(),
                              .Description = model.SecondContentDescription(),
                              .ButtonText = model.SecondButtonTitle(),
                              .IsBigPrizeTextActive = model.IsBigPrizeTextActiveOnSecond(),
                              .BigPrizeText = model.BigPrizeText(),
                              .OnClick = model.OnSecondContentClick()});
    Platform::LayOutNow(*panel);
}

} // namespace Quadrel::Core
