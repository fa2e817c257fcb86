import QtQuick

// The special-day gift, under the colours of the day.
GiftAnnouncement {
    accent: "#d9453a"
}
