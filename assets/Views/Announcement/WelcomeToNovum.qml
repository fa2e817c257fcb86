import QtQuick

// The welcome gift of a new player.
GiftAnnouncement {
    accent: "#2fa36b"
}
