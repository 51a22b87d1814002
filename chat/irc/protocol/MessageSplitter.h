#pragma once

#include <QList>
#include <QString>

namespace chat {

/// The most that a server relays as one line, CR LF included. It drops the rest without a word.
constexpr qsizetype kLongestRelayedLine = 512;
/// What a server may show of our user name and host while we have not seen it: "~", a user name of ten characters,
/// "@" and a host name of 64.
constexpr qsizetype kLongestUserHost = 1 + 10 + 1 + 64;

/// One line's share of a message: the formatting codes that bring back the style in force, and a stretch of text.
struct TextPiece {
    QString Opening;
    QString Text;

    QString Whole() const { return Opening + Text; }
};

/// Bytes in UTF-8.
qsizetype Utf8Size(QStringView text);

/// The bytes left for the text of a line `head` + text + `tail` that the server relays after our `source`
/// (nick!user@host).
qsizetype RoomForText(QStringView source, QStringView head, QStringView tail);

/// Cuts `text` into pieces of at most `room` bytes each, before a blank where one is near, and never inside a
/// character, a formatting code or a CTCP; only a CTCP or a character that alone passes `room` is cut, a character
/// between its code points. No piece but the last ends with a blank. The pieces' texts joined give `text`, and each
/// piece opens with the colours and styles in force where it begins. There is always one piece.
QList<TextPiece> SplitText(QStringView text, qsizetype room);

} // namespace chat

// Lists of them grow by moving bytes, not by copying each piece.
Q_DECLARE_TYPEINFO(chat::TextPiece, Q_RELOCATABLE_TYPE);
