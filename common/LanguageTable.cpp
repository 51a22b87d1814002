#include "common/LanguageTable.h"

#include "common/Security.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr int kLanguageNumberText = 1;
constexpr int kDigestLength = 32;
constexpr QStringView kLineBreak = u"\r\n";

constexpr QStringView kMarkerStart = u"<A";

/// Calls `each(start, end, number)` for the markers "<A1>", "<A2>", … of the text from left to right. The number of a
/// marker too large for an int is 0.
template <typename Each>
void ForEachMarker(QStringView text, Each each)
{
    // Most texts have no marker. One with a broken surrogate pair has never had its markers filled.
    if (!text.contains(kMarkerStart) || !text.isValidUtf16())
        return;
    const auto isDigit = [&text](qsizetype at, char16_t lowest) {
        return at < text.size() && text[at] >= lowest && text[at] <= u'9';
    };
    for (qsizetype start = text.indexOf(kMarkerStart); start >= 0; start = text.indexOf(kMarkerStart, start + 1)) {
        qsizetype end = start + kMarkerStart.size();
        if (!isDigit(end, u'1'))
            continue;
        while (isDigit(end, u'0'))
            ++end;
        if (end == text.size() || text[end] != u'>')
            continue;
        each(start, end + 1, text.sliced(start + kMarkerStart.size(), end - start - kMarkerStart.size()).toInt());
        start = end;
    }
}

// Only the head of the file is digested; tables in use were made that way.
QString DigestOf(QStringView text, qsizetype digestLength)
{
    return MD5String(text.left(digestLength + kLineBreak.size()));
}

QStringList Cells(QStringView line)
{
    QStringList cells;
    cells.reserve(line.count(u'\t') + 1);
    for (const QStringView cell : line.tokenize(u'\t'))
        cells << cell.toString();
    return cells;
}

} // namespace

Expected<LanguageFile> LanguageFile::Parse(const QByteArray& bytes)
{
    const QString decoded = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    const QStringView text = decoded;
    // The rows, the digest and what follows the last line break, which is nothing in a table that is whole.
    if (text.count(kLineBreak) < 3)
        return Failure(QStringLiteral("The language table is cut short"));
    const qsizetype digestEnd = text.lastIndexOf(kLineBreak);
    const qsizetype digestStart = text.lastIndexOf(kLineBreak, digestEnd - 1) + kLineBreak.size();
    const QStringView digest = text.sliced(digestStart, digestEnd - digestStart);
    if (digest != DigestOf(text, digest.size()))
        return Failure(QStringLiteral("The language table does not match its digest"));

    const QStringView rows = text.first(digestStart - kLineBreak.size());
    LanguageFile file;
    file.Rows.reserve(rows.count(kLineBreak) + 1);
    for (const QStringView line : rows.tokenize(kLineBreak))
        file.Rows << Cells(line);
    return file;
}

QByteArray LanguageFile::ToBytes() const
{
    qsizetype size = kDigestLength + kLineBreak.size();
    for (const QStringList& row : Rows) {
        size += row.size() + kLineBreak.size();
        for (const QString& cell : row)
            size += cell.size();
    }
    QString text;
    text.reserve(size);
    for (const QStringList& row : Rows) {
        for (qsizetype cell = 0; cell < row.size(); ++cell) {
            if (cell > 0)
                text.append(u'\t');
            text.append(row[cell]);
        }
        text.append(kLineBreak);
    }
    text.append(DigestOf(text, kDigestLength)).append(kLineBreak);
    return QStringEncoder(QStringEncoder::Utf16LE).encode(text);
}

QStringList LanguageFile::LanguageNames() const
{
    return Rows.value(1).mid(1);
}

void LanguageTable::Load(const LanguageFile& file, int language)
{
    const int column = language >= 1 && language <= file.LanguageNames().size() ? language : 1;
    m_texts.clear();
    for (const QStringList& row : file.Rows) {
        bool hasId = false;
        const int id = row.value(0).toInt(&hasId);
        if (hasId)
            m_texts.insert(id, row.value(column, row.value(1)));
    }
}

int LanguageTable::Language() const
{
    return m_texts.value(kLanguageNumberText).toInt();
}

QString LanguageTable::GetLangText(int id, const QStringList& arguments) const
{
    QString text = m_texts.value(id);
    text.replace(QLatin1StringView("<T>"), QLatin1StringView("\t"))
        .replace(QLatin1StringView("<CL>"), QLatin1StringView("\r\n"));

    // Arguments come from peers and are not searched for markers: each could repeat the next a thousand times.
    QString filled;
    qsizetype done = 0;
    ForEachMarker(text, [&](qsizetype start, qsizetype end, int number) {
        filled.append(QStringView(text).sliced(done, start - done));
        const qsizetype index = number - 1;
        if (index >= 0 && index < arguments.size())
            filled.append(arguments[index]);
        else
            filled.append(QStringView(text).sliced(start, end - start));
        done = end;
    });
    return done == 0 ? text : filled.append(QStringView(text).sliced(done));
}

QStringList LanguageTable::MessageArguments(int id, const QStringList& fields) const
{
    int wanted = 0;
    ForEachMarker(m_texts.value(id),
                  [&wanted](qsizetype, qsizetype, int number) { wanted = std::max(wanted, number); });
    if (wanted == 0 || fields.size() <= wanted)
        return fields;
    QStringList arguments = fields.first(wanted - 1);
    arguments << fields.sliced(wanted - 1).join(u':');
    return arguments;
}
