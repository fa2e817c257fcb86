#include "Platform/Quick/Covers.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/RoundedPanel.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"

#include <QQmlComponent>
#include <QQuickWindow>

#include <memory>

using namespace Platform;

namespace {

class CoversTest : public QuickTest
{
protected:
    /// A countdown at (200, 250) on the felt, and a popup's face of `colour` over it with `face` set on it, as a
    /// popup's frame lies over the screen behind it.
    void Show(const char* face, const char* colour = "#204030")
    {
        QQmlComponent component(&QmlEngine::Get());
        component.setData(QStringLiteral("import QtQuick\nimport Quadrel.Platform\n"
                                         "Rectangle { color: '#0a3c1e'; width: 800; height: 500\n"
                                         "  Text { objectName: 'countdown'; x: 200; y: 250; width: 120; height: 30 }\n"
                                         "  Item { objectName: 'popup'; width: 800; height: 500\n"
                                         "    RoundedPanel { objectName: 'face'; x: 100; y: 50; width: 600; "
                                         "height: 400; radius: 40; borderColor: '#fff3a0'; borderWidth: 5;\n"
                                         "      color: '%2'; covering: true; %1 } } }")
                              .arg(QString::fromLatin1(face), QString::fromLatin1(colour))
                              .toUtf8(),
                          {});
        _item.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(_item, nullptr) << component.errorString().toStdString();
        _countdown = _item->findChild<QQuickItem*>("countdown");
        _popup = _item->findChild<QQuickItem*>("popup");
        _face = _item->findChild<RoundedPanel*>("face");
        _item->setParentItem(_shown.contentItem());
    }

    QString Shown() const { return _countdown->property("text").toString(); }

    std::unique_ptr<QQuickItem> _item;
    QQuickItem* _countdown = nullptr;
    QQuickItem* _popup = nullptr;
    RoundedPanel* _face = nullptr;
    QQuickWindow _shown;
};

TEST_F(CoversTest, ACountdownBeneathAFaceWaitsAndShowsItsLastValueTheMomentTheFaceLeaves)
{
    // Each way a face leaves the countdown: it goes, it is hidden, it fades, it shrinks as a popup's close does, it
    // is put beneath it.
    const std::vector<std::pair<const char*, std::function<void()>>> leaves{
        {"hidden", [this] { _popup->setVisible(false); }},
        {"faded", [this] { _popup->setOpacity(0.9); }},
        {"shrunk", [this] { _popup->setScale(0.5); }},
        {"no longer covering", [this] { _face->SetCovering(false); }},
        {"gone", [this] { delete _face; }},
        {"put beneath", [this] { _popup->setZ(-1); }},
    };
    for (const auto& [how, leave] : leaves) {
        Show("");
        ASSERT_FALSE(HasFailure());
        SetCountdownText(*_countdown, "00:10");
        ASSERT_TRUE(Covers::Hide(*_countdown)) << how;
        EXPECT_EQ(Shown(), "") << how;
        SetCountdownText(*_countdown, "00:09");
        EXPECT_EQ(Shown(), "") << how;
        leave();
        EXPECT_EQ(Shown(), "00:09") << how;
        EXPECT_FALSE(Covers::Hide(*_countdown)) << how;
        // And it is written at once from then on.
        SetCountdownText(*_countdown, "00:08");
        EXPECT_EQ(Shown(), "00:08") << how;
    }
}

TEST_F(CoversTest, ACountdownThatNoFaceHidesWhollyIsWrittenAtOnce)
{
    // A face beneath the countdown, a see-through face, one that a fade shows through, one that the countdown
    // reaches out of, and one that leaves its part drawn alone.
    struct Case
    {
        const char* Face;
        const char* Colour;
        bool Beneath;
    };
    for (const Case& test :
         {Case{"", "#204030", true}, Case{"", "#f0204030", false}, Case{"opacity: 0.5", "#204030", false},
          Case{"transform: Translate { y: 210 }", "#204030", false},
          Case{"shownPart: Qt.rect(0, 0, 50, 50)", "#204030", false}}) {
        Show(test.Face, test.Colour);
        ASSERT_FALSE(HasFailure());
        if (test.Beneath)
            _popup->setZ(-1);
        SetCountdownText(*_countdown, "00:10");
        EXPECT_EQ(Shown(), "00:10") << test.Face << test.Colour << (test.Beneath ? " beneath" : "");
    }
}

TEST_F(CoversTest, ACountdownGivenNewValuesAfterTheFaceLeftDoesNotTakeAnOldOneLater)
{
    Show("");
    ASSERT_FALSE(HasFailure());
    SetCountdownText(*_countdown, "00:10");
    _popup->setVisible(false);
    SetCountdownText(*_countdown, "00:09");
    _popup->setVisible(true);
    SetCountdownText(*_countdown, "00:08");
    EXPECT_EQ(Shown(), "00:09");
    _popup->setVisible(false);
    EXPECT_EQ(Shown(), "00:08");
}

} // namespace
