#pragma once

namespace Bench {

/// Fifteen tiles on felt and nothing else, in Qt Quick's own items: the still picture that the benchmarks take as the
/// floor of what drawing, launching and memory can cost here.
inline constexpr char FifteenTilesOnFelt[] = R"(
    import QtQuick
    Rectangle {
        width: 1334; height: 750; color: "#1d6b3c"
        Row {
            anchors.centerIn: parent; spacing: 10
            Repeater {
                model: 15
                Rectangle {
                    required property int index
                    width: 68; height: 92; radius: 8; color: "#f6efdc"; border.color: "#c9b98f"
                    Text { anchors.centerIn: parent; text: index + 1; font.pixelSize: 40; font.bold: true }
                }
            }
        }
    })";

} // namespace Bench
