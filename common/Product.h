#pragma once

#include <QString>

// What each program must know of the other.

inline const QString kGameProgram = QStringLiteral("Tavrune");
inline const QString kGameVersion = QStringLiteral("1.3.507");
inline const QString kChatProgram = QStringLiteral("Orlisk");
inline const QString kChatVersion = QStringLiteral("1.0.7");

constexpr int kDefaultGamePort = 1001;
constexpr int kPlayerSeats = 6;
constexpr int kSpectatorSeats = 16;

/// What the setting `ServerPass` holds until the user changes it.
inline const QString kDefaultAdminPassword = QStringLiteral("4h7j2d9s6f3g");
