/*
 * Keeps a record as one string in its wire form, with a list of offsets that say where each
 * field's '=' and end lie. The building methods append to that string through AppendField; the
 * reading methods find a value through Escaped, as a view into the string, and unescape it only
 * then. The offsets count from the start of the string, so whatever changes the text in front of a
 * field must shift that field's offsets as well.
 */
#include "common/Record.h"

#include "common/Escaping.h"
#include "platform/Ansi.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <utility>

namespace {

void Append(QString& text, QAnyStringView part)
{
    part.visit([&text](auto view) {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            // Keys are written in the source, nearly always in ASCII, which needs no decoding.
            if (std::ranges::all_of(view, [](char byte) { return static_cast<uchar>(byte) < 0x80; }))
                text.append(QLatin1StringView(view.data(), view.size()));
            else
                text.append(view.toString());
        } else {
            text.append(view);
        }
    });
}

/// A value read where it lies when it holds no escape, as most do.
template <typename Read>
auto ReadPlain(QStringView escaped, Read read)
{
    if (!escaped.contains(u'%'))
        return read(escaped);
    // This text lives only until the function returns, so `read` must give back a value of its own
    // and never a view.
    const QString plain = UnescapeValue(escaped);
    return read(QStringView(plain));
}

} // namespace

Record::Record(QAnyStringView command)
{
    // Room for a few fields, so that building a record allocates once.
    constexpr qsizetype kFieldRoom = 32;
    m_text.reserve(1 + command.size() + kFieldRoom);
    Append(m_text, command);
    // For the command "ADD" the text is "=ADD" and this is 4: the ';' of the first field will
    // stand there, and its key begins at 5.
    m_commandEnd = m_text.size();
}

// A record moved from is an empty one, as a default one is, and can be built again.
Record::Record(Record&& other) noexcept
    : m_text(std::exchange(other.m_text, QStringLiteral("=")))
    , m_commandEnd(std::exchange(other.m_commandEnd, 1))
    , m_fields(std::move(other.m_fields))
{
}

Record& Record::operator=(Record&& other) noexcept
{
    m_text = std::exchange(other.m_text, QStringLiteral("="));
    m_commandEnd = std::exchange(other.m_commandEnd, 1);
    // Qt 6.4's QVarLengthArray, moved into, loses the list that it held on the heap; back in its own room it has none.
    m_fields.clear();
    m_fields.squeeze();
    m_fields = std::move(other.m_fields);
    return *this;
}

// Values stay escaped as they came. "=MOVE;A=1;junk;B=2" becomes "=MOVE;A=1;B=2": the piece with
// an empty key is the command, and a piece without '=' is dropped.
Record Record::Parse(QStringView text)
{
    Record record;
    if (!text.isEmpty())
        record.m_text.reserve(text.size() + 1);
    for (const QStringView field : text.tokenize(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = field.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = field.first(equals);
        // Only the first '=' divides, so "A=x=y" has the value "x=y".
        const QStringView value = field.sliced(equals + 1);
        if (!key.isEmpty() && key != u"CMD") {
            // The first command that is not empty wins. A later one is dropped and does not become
            // a field.
            record.AppendField(key, value);
        } else if (record.m_commandEnd == 1 && !value.isEmpty()) {
            // A command after fields goes in front of them.
            record.m_text.insert(1, value);
            record.m_commandEnd += value.size();
            // With "A=1;CMD=GO" the text is "=;A=1" at first, its field at 3 and 5. Inserting "GO"
            // makes it "=GO;A=1", so both offsets move by two, to 5 and 7.
            for (Field& each : record.m_fields) {
                each.Equals += value.size();
                each.End += value.size();
            }
        }
    }
    return record;
}

// Adding does not replace. A second field of the same key is sent too, but lookups stop at the
// first, so Remove the key before giving it a new value.
Record& Record::Add(QAnyStringView key, const QString& value)
{
    AppendField(key, EscapeValue(ThroughAnsi(value)));
    return *this;
}

Record& Record::Add(QAnyStringView key, qint64 value)
{
    // The field is opened empty and its digits are written straight into the text, so its end must
    // be set again afterwards.
    AppendField(key, {});
    m_text.append(Digits(value));
    m_fields.back().End = m_text.size();
    return *this;
}

Record& Record::Add(QAnyStringView key, const QList<int>& values)
{
    AppendField(key, {});
    for (qsizetype index = 0; index < values.size(); ++index) {
        if (index > 0)
            m_text.append(u',');
        m_text.append(Digits(values[index]));
    }
    m_fields.back().End = m_text.size();
    return *this;
}

Record& Record::AddVerbatim(QAnyStringView key, const QString& value)
{
    // Nothing is escaped here, so a ';' in the value would end the field when the text is parsed.
    AppendField(key, value);
    return *this;
}

// Builds the record anew, since cutting a field out would shift all offsets behind it. Every field
// of that key goes, not just the first.
Record& Record::Remove(QAnyStringView key)
{
    if (Escaped(key).isNull())
        return *this;
    Record kept(CommandText());
    qsizetype start = m_commandEnd + 1;
    for (const Field& field : std::as_const(m_fields)) {
        const QStringView fieldKey = QStringView(m_text).sliced(start, field.Equals - start);
        if (fieldKey != key)
            kept.AppendField(fieldKey, QStringView(m_text).sliced(field.Equals + 1, field.End - field.Equals - 1));
        start = field.End + 1;
    }
    return *this = std::move(kept);
}

bool Record::Has(QAnyStringView key) const
{
    // Null means absent. A field "A=" gives an empty view that is not null, and so counts as
    // present.
    return !Escaped(key).isNull();
}

QString Record::Text(QAnyStringView key) const
{
    const QStringView escaped = Escaped(key);
    return escaped.isNull() ? QString() : UnescapeValue(escaped);
}

int Record::Number(QAnyStringView key, int fallback) const
{
    const QStringView escaped = Escaped(key);
    // The fallback covers only an absent key; a value that is present goes to LeadingInteger,
    // whatever it holds.
    return escaped.isNull() ? fallback : ReadPlain(escaped, LeadingInteger);
}

std::optional<int> Record::StrictNumber(QAnyStringView key) const
{
    return ReadPlain(Escaped(key), ParseInteger);
}

std::optional<QList<int>> Record::Numbers(QAnyStringView key) const
{
    // An absent key gives an empty list, as an empty value does; Has tells them apart. "3,,5"
    // gives 3 and 5, while "3,x" gives nothing at all.
    return ReadPlain(Escaped(key), [](QStringView text) -> std::optional<QList<int>> {
        QList<int> numbers;
        for (const QStringView item : text.tokenize(u',', Qt::SkipEmptyParts)) {
            const std::optional<int> number = ParseInteger(item);
            if (!number)
                return std::nullopt;
            numbers << *number;
        }
        return numbers;
    });
}

QByteArray Record::ToWire() const
{
    return ToAnsi(m_text).append('\0');
}

// The view points into m_text, so it must not be kept across a change to the record. Keys are
// compared with regard to case.
QStringView Record::Escaped(QAnyStringView key) const
{
    const QStringView text = m_text;
    qsizetype start = m_commandEnd + 1;
    for (const Field& field : m_fields) {
        if (text.sliced(start, field.Equals - start) == key)
            return text.sliced(field.Equals + 1, field.End - field.Equals - 1);
        start = field.End + 1;
    }
    return {};
}

// Neither argument may point into this record's own text, which can move as it grows.
void Record::AppendField(QAnyStringView key, QStringView escaped)
{
    m_text.append(u';');
    Append(m_text, key);
    const qsizetype equals = m_text.size();
    m_text.append(u'=').append(escaped);
    m_fields.append({equals, m_text.size()});
}
