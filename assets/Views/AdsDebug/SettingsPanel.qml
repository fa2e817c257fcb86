import QtQuick

// The settings of the ads debug menu: the ads environment, the default mediator, the anchor of banners that are
// given no position, and the switches that the menu and the ads manager read.
DebugFrame {
    id: panel
    title: "Settings"
    property Item qelEnvironmentDropdown: environment
    property Item mediatorDropdown: mediator
    property Item bannerLocationDropdown: bannerLocation
    property Item developmentModeToggle: developmentMode
    property Item continueLoadingI12Toggle: continueLoading
    property Item automatedInAppPurchaseTrackingEnabledToggle: purchaseTracking
    property Item automationDialogEnabledToggle: automationDialog
    property Item useSafeAreaOnlyForBannersToggle: safeArea
    property Item networksTestModeEnabledToggle: networksTestMode
    property Item zuvaSDKEnabledToggle: sdkEnabled
    property Item initializationFlowExperimentationEnabledToggle: flowExperimentation
    property Item initializationFlowForceAnonymousAuthProviderToggle: anonymousAuth
    property Item destroyOnExitToggle: destroyOnExit
    property Item limitedLoginEnabledToggle: limitedLogin
    property Item extendedCallbacksEnabledToggle: extendedCallbacks
    visible: false

    Flickable {
        anchors.fill: parent
        clip: true
        contentHeight: content.height + 260
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: content
            width: parent.width
            spacing: 8
            Flow {
                width: parent.width
                spacing: 12
                z: 10
                DebugChoice { id: environment; text: "Environment"; implicitWidth: 440; z: 3 }
                DebugChoice { id: mediator; text: "Mediator"; implicitWidth: 440; z: 2 }
                DebugChoice {
                    id: bannerLocation
                    text: "Banner at"
                    implicitWidth: 440
                    z: 1
                    options: ["Bottom", "Top", "Middle", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Unset"]
                    currentIndex: 0
                }
            }
            Flow {
                width: parent.width
                spacing: 4
                DebugToggle { id: developmentMode; text: "Development mode" }
                DebugToggle { id: continueLoading; text: "Continue loading interstitials" }
                DebugToggle { id: purchaseTracking; text: "Automated in-app purchase tracking" }
                DebugToggle { id: automationDialog; text: "Automation dialogs" }
                DebugToggle { id: safeArea; text: "Safe area only for banners" }
                DebugToggle { id: networksTestMode; text: "Networks test mode" }
                DebugToggle { id: sdkEnabled; text: "Ads SDK enabled" }
                DebugToggle { id: flowExperimentation; text: "Initialization flow experiment" }
                DebugToggle { id: anonymousAuth; text: "Force anonymous auth provider" }
                DebugToggle { id: destroyOnExit; text: "Destroy ads on exit"; checked: true }
                DebugToggle { id: limitedLogin; text: "Limited login" }
                DebugToggle { id: extendedCallbacks; text: "Extended callbacks" }
            }
        }
    }
}
