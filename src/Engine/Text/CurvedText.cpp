/*
 * A routine watches the label's text, the curve and its scale, and rebuilds one small text item
 * per character when one of them differs from what was last laid out. Layout places the characters
 * in a centred row and asks LiftAndAngle how far to raise and turn each one. The label itself
 * stays in the scene, transparent, as their parent.
 */
#include "Engine/Text/CurvedText.h"
#include "Engine/Text/HeightCurve.h"

#include "Platform/Scene/Node.h"

#include <QFont>
#include <QFontMetricsF>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>
#include <numbers>

namespace Quadrel::Engine {

bool operator==(const HeightCurve& a, const HeightCurve& b)
{
    return a.Keys.size() == b.Keys.size() && std::equal(a.Keys.begin(), a.Keys.end(), b.Keys.begin(),
                                                        [](const HeightCurve::Key& x, const HeightCurve::Key& y) {
                                                            return x.Time == y.Time && x.Value == y.Value;
                                                        });
}

void CurvedText::Force()
{
    StopRoutine(_warp);
    if (GetNode().ActiveInHierarchy())
        _warp = StartRoutine(Warp());
}

void CurvedText::OnDestroy()
{
    for (const auto& character : _characters)
        delete character.data();
    _characters.clear();
}

// Takes the slope from two points of the curve 0.0001 of the width apart. At a width of 200, dx is
// 0.02: a rise of 0.02 gives 45 degrees and an equal fall 315. A flat curve gives 360, which turns
// nothing.
std::pair<float, float> CurvedText::LiftAndAngle(float u, float width) const
{
    constexpr float Step = 0.0001f;
    const float y0 = VertexCurve.Evaluate(u) * CurveScale;
    const float y1 = VertexCurve.Evaluate(u + Step) * CurveScale;
    const float dx = width * Step;
    const float dy = y1 - y0;
    const float length = std::hypot(dx, dy);
    if (length <= 0.00001f)
        return {y0, 0};
    const float degrees = std::acos(dx / length) * 180 / std::numbers::pi_v<float>;
    return {y0, dy > 0 ? degrees : 360 - degrees};
}

Platform::Routine CurvedText::Warp()
{
    QString shownText;
    float shownScale = CurveScale;
    HeightCurve shownCurve = VertexCurve;
    bool changed = true;
    for (;;) {
        if (!_label)
            co_return;
        const QString text = _label->property("text").toString();
        // The first pass always lays out, because changed starts as true. A new font or label
        // width alone is not noticed here; Force restarts the routine and so picks it up.
        if (!changed && text == shownText && CurveScale == shownScale && VertexCurve == shownCurve) {
            co_await Platform::Wait::Frame{};
            continue;
        }
        changed = false;
        shownText = text;
        shownScale = CurveScale;
        shownCurve = VertexCurve;
        // An empty label has nothing to bend: look again in the next frame rather than at once.
        if (text.isEmpty()) {
            Layout(text);
            co_await Platform::Wait::Frame{};
            continue;
        }
        Layout(text);
        co_await Platform::Wait::EndOfFrame{};
    }
}

void CurvedText::Layout(const QString& text)
{
    // The characters are children of the label and may have gone with it; their QPointers are then
    // null, and deleting null does nothing.
    for (const auto& character : _characters)
        delete character.data();
    _characters.clear();
    QQuickItem* label = _label;
    if (!label)
        return;
    // The label keeps its text for its size and layout, and its own drawing gives way to the characters'.
    if (!_textColor.isValid())
        _textColor = label->property("color");
    // The colour is read before this line and kept, since on later passes the label would only
    // report transparent.
    label->setProperty("color", QColor(Qt::transparent));
    if (text.isEmpty())
        return;
    const QFont font = label->property("font").value<QFont>();
    const QFontMetricsF metrics(font);
    const double total = metrics.horizontalAdvance(text);
    const double start = (label->width() - total) / 2;
    // Centres the line's height: a label 40 high with ascent 16 and descent 4 has its baseline at
    // 26, so the text runs from 10 to 30.
    const double baseline = (label->height() + metrics.ascent() - metrics.descent()) / 2;
    QQmlComponent glyph(qmlEngine(label) ? qmlEngine(label) : nullptr);
    glyph.setData("import QtQuick\nText { textFormat: Text.PlainText }", QUrl());
    double x = start;
    const float width = static_cast<float>(std::max(total, 1.0));
    for (const QChar c : text) {
        const double advance = metrics.horizontalAdvance(c);
        auto* item = qobject_cast<QQuickItem*>(glyph.create(qmlContext(label)));
        if (!item)
            break;
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParentItem(label);
        item->setProperty("text", QString(c));
        item->setProperty("font", font);
        item->setProperty("color", _textColor);
        // The curve is sampled at the character's middle: the first one, 20 wide in a text of 100,
        // is at 0.1.
        const float u = static_cast<float>((x + advance / 2 - start) / width);
        const auto [lift, angle] = LiftAndAngle(u, width);
        // Item coordinates grow downwards, so the lift is subtracted.
        item->setPosition({x, baseline - metrics.ascent() - lift});
        item->setTransformOrigin(QQuickItem::Bottom);
        item->setRotation(-angle); // Qt turns clockwise, the curve's angle counter-clockwise
        _characters.emplace_back(item);
        x += advance;
    }
}

} // namespace Quadrel::Engine
