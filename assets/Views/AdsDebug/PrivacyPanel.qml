import QtQuick
import Widgets

// What the ads SDK reports of the player's privacy, the consent dialog, and the signals to the consent platform.
DebugFrame {
    id: panel
    title: "Privacy"
    property Item isSubjectToGDPR: subject
    property Item isGDPRConsent: gdpr
    property Item isCCPAConsent: ccpa
    property Item passiveModeToggle: passiveMode
    property Item closeButton: close
    property Item consentDialogButton: consentDialog
    property Item collectConsentButton: collect
    property Item applyConsentButton: apply
    property Item notSubjectButton: notSubject
    visible: false

    DebugButton { id: close; text: "Close"; anchors.right: parent.right; y: -44 }
    Column {
        width: parent.width
        spacing: 10
        Grid {
            columns: 2
            columnSpacing: 16
            rowSpacing: 6
            DebugText { text: "Subject to GDPR"; color: Theme.textMuted; width: 260 }
            DebugText { id: subject }
            DebugText { text: "GDPR consent"; color: Theme.textMuted; width: 260 }
            DebugText { id: gdpr }
            DebugText { text: "CCPA consent"; color: Theme.textMuted; width: 260 }
            DebugText { id: ccpa }
        }
        DebugToggle { id: passiveMode; text: "Consent management passive mode" }
        Flow {
            width: parent.width
            spacing: 10
            DebugButton { id: consentDialog; text: "Consent settings" }
            DebugButton { id: collect; text: "Ready to collect consent" }
            DebugButton { id: apply; text: "Ready to apply consent" }
            DebugButton { id: notSubject; text: "Not subject to GDPR" }
        }
    }
}
