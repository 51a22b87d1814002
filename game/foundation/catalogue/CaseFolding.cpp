#include "game/foundation/catalogue/CaseFolding.h"

#include "game/foundation/ReadingOrder.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <sqlite3.h>

#include <algorithm>

namespace game {
namespace {

bool IsAscii(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80;
}

char LowerAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

int WithoutCase(const QString& left, const QString& right)
{
    return left.compare(right, Qt::CaseInsensitive);
}

int AsRead(const QString& left, const QString& right)
{
    return CompareAsRead(left, right);
}

// Every sort and index step comes here. Plain text compares as it does when case is ignored, and a difference in it
// is not undone by what follows: only text with other letters before its first difference is decoded.
template <int (*Decoded)(const QString&, const QString&)>
int CompareBytes(void*, int leftSize, const void* leftBytes, int rightSize, const void* rightBytes)
{
    const auto* left = static_cast<const char*>(leftBytes);
    const auto* right = static_cast<const char*>(rightBytes);
    for (int at = 0; at < std::min(leftSize, rightSize); ++at) {
        if (!IsAscii(left[at]) || !IsAscii(right[at]))
            return Decoded(QString::fromUtf8(left, leftSize), QString::fromUtf8(right, rightSize));
        if (const int difference = LowerAscii(left[at]) - LowerAscii(right[at]))
            return difference;
    }
    return leftSize - rightSize;
}

const char* TextOf(sqlite3_value* value)
{
    return reinterpret_cast<const char*>(sqlite3_value_text(value));
}

QByteArray Folded(const char* text)
{
    return QString::fromUtf8(text).toCaseFolded().toUtf8();
}

// The arguments are the pattern, the text and, with ESCAPE, the escape character.
void Like(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    const char* pattern = TextOf(arguments[0]);
    const char* text = TextOf(arguments[1]);
    const char* escapeText = count > 2 ? TextOf(arguments[2]) : "";
    if (!pattern || !text || !escapeText)
        return; // The result stays NULL.

    const unsigned escape = QString::fromUtf8(escapeText).toUcs4().value(0);
    const bool plain = std::all_of(pattern, pattern + qstrlen(pattern), IsAscii);
    const int difference = plain ? sqlite3_strlike(pattern, text, escape)
                                 : sqlite3_strlike(Folded(pattern).constData(), Folded(text).constData(), escape);
    sqlite3_result_int(context, difference == 0);
}

bool InstallLike(sqlite3* connection, int argumentCount)
{
    return sqlite3_create_function(connection, "like", argumentCount, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Like,
                                   nullptr, nullptr)
           == SQLITE_OK;
}

} // namespace

bool InstallCaseFolding(sqlite3* connection)
{
    return sqlite3_create_collation(connection, "CASELESS", SQLITE_UTF8, nullptr, CompareBytes<WithoutCase>)
               == SQLITE_OK
           && sqlite3_create_collation(connection, "READING", SQLITE_UTF8, nullptr, CompareBytes<AsRead>) == SQLITE_OK
           && InstallLike(connection, 2) && InstallLike(connection, 3);
}

} // namespace game
