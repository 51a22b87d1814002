#include "game/foundation/catalogue/CaseFolding.h"

#include "game/foundation/ReadingOrder.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <optional>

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

// No character from here on has a case.
constexpr char32_t kPastLastCase = 0x20000;
// Past this many stretches, one more holds every text that begins as the value does up to the letter where they end.
constexpr qsizetype kMostStretches = 64;

using Forms = QList<char32_t>;

// For each character that has them, its other forms, which CASELESS takes as it and NOCASE does not: "É" for "é",
// "ſ" for "s" and "S".
const QHash<char32_t, Forms>& OtherForms()
{
    static const QHash<char32_t, Forms> table = [] {
        QHash<char32_t, Forms> kinds;
        for (char32_t character = 0x80; character < kPastLastCase; ++character) {
            if (const char32_t folded = QChar::toCaseFolded(character); folded != character)
                kinds[folded].append(character);
        }
        QHash<char32_t, Forms> others;
        for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
            kind->append(kind.key());
            for (const char32_t character : std::as_const(*kind)) {
                for (const char32_t form : std::as_const(*kind)) {
                    if (form != character)
                        others[character].append(form);
                }
            }
            // NOCASE takes the other ASCII case as the same.
            // A copy first: inserting the capital may move the small letter's entry.
            if (const char32_t upper = QChar::toUpper(kind.key()); kind.key() < 0x80 && upper != kind.key()) {
                const Forms forms = others.value(kind.key());
                others[upper] = forms;
            }
        }
        return others;
    }();
    return table;
}

QString Text(char32_t character)
{
    return QString::fromUcs4(&character, 1);
}

// The value's letters beyond ASCII that have other forms, by their place in it.
struct Letter {
    qsizetype At;
    qsizetype Width;
    const Forms* Others;
};

// The few ASCII letters of the table, known without hashing every plain letter of every value.
const std::array<bool, 0x80>& AsciiWithOtherForms()
{
    static const std::array<bool, 0x80> ascii = [] {
        std::array<bool, 0x80> found{};
        for (char32_t character = 0; character < 0x80; ++character)
            found[character] = OtherForms().contains(character);
        return found;
    }();
    return ascii;
}

QList<Letter> LettersWithOtherForms(const QString& value)
{
    const QHash<char32_t, Forms>& others = OtherForms();
    const std::array<bool, 0x80>& ascii = AsciiWithOtherForms();
    QList<Letter> letters;
    for (qsizetype at = 0; at < value.size(); ++at) {
        if (const char16_t unit = value[at].unicode(); unit < 0x80 && !ascii[unit])
            continue;
        const bool pair = value[at].isHighSurrogate() && at + 1 < value.size() && value[at + 1].isLowSurrogate();
        const char32_t character = pair ? QChar::surrogateToUcs4(value[at], value[at + 1]) : value[at].unicode();
        if (const auto forms = others.constFind(character); forms != others.cend())
            letters.append({at, pair ? 2 : 1, &*forms});
        at += pair ? 1 : 0;
    }
    return letters;
}

char32_t LowerAscii(char32_t character)
{
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

// The first text after every one that begins with `prefix` as NOCASE compares them, or nothing for one that cannot be
// followed.
std::optional<QString> PastPrefix(const QString& prefix)
{
    QList<uint> characters = prefix.toUcs4();
    while (!characters.isEmpty()) {
        const char32_t last = LowerAscii(char32_t(characters.takeLast()));
        if (last < 0x10FFFF) {
            characters.append(last + 1 == 0xD800 ? 0xE000 : last + 1);
            return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), characters.size());
        }
    }
    return std::nullopt;
}

// A text equal to the value is equal but for ASCII case, or first differs from it in another form of a letter: then
// it lies in NOCASE order from the value's beginning with that form up to the same with the next character. Each such
// stretch is one more look into the index, and SQLite takes only so many conditions: past the last stretch, what
// differs at a later letter begins as the value does up to there.
TextCondition InRanges(const QString& column, const QString& value, const QList<Letter>& letters)
{
    const QString stretch = " OR " + column + " >= ? COLLATE NOCASE AND " + column + " < ? COLLATE NOCASE";
    TextCondition condition{'(' + column + " = ? COLLATE NOCASE", {value}};
    qsizetype stretches = 0;
    for (const Letter& letter : letters) {
        const QString before = value.left(letter.At);
        if (stretches + letter.Others->size() > kMostStretches) {
            if (const std::optional<QString> past = PastPrefix(before)) {
                condition.Sql += stretch;
                condition.Values << before << *past;
            } else {
                condition.Sql += " OR " + column + " >= ? COLLATE NOCASE";
                condition.Values << before;
            }
            break;
        }
        for (const char32_t form : *letter.Others) {
            condition.Sql += stretch;
            condition.Values << before + Text(form) << before + Text(form + 1);
        }
        stretches += letter.Others->size();
    }
    condition.Sql += ") AND " + column + " = ? COLLATE CASELESS";
    condition.Values.append(value);
    return condition;
}

} // namespace

TextCondition CaselessEquals(const QString& column, const QString& value)
{
    const QList<Letter> letters = LettersWithOtherForms(value);
    if (letters.isEmpty())
        return {column + QStringLiteral(" = ? COLLATE NOCASE"), {value}};
    // Not a list of spellings: SQLite builds a table for the values of an IN list at every run, which costs more than
    // several stretches of the index.
    return InRanges(column, value, letters);
}

bool InstallEarlierNoCase(sqlite3* connection)
{
    return sqlite3_create_collation(connection, "NOCASE", SQLITE_UTF8, nullptr, CompareBytes<WithoutCase>) == SQLITE_OK;
}

bool InstallCaseFolding(sqlite3* connection)
{
    return sqlite3_create_collation(connection, "CASELESS", SQLITE_UTF8, nullptr, CompareBytes<WithoutCase>)
               == SQLITE_OK
           && sqlite3_create_collation(connection, "READING", SQLITE_UTF8, nullptr, CompareBytes<AsRead>) == SQLITE_OK
           && InstallLike(connection, 2) && InstallLike(connection, 3);
}

} // namespace game
