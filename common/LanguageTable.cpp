#include "common/LanguageTable.h"

#include "common/Security.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace {

constexpr int kLanguageNumberText = 1;
constexpr int kDigestLength = 32;
constexpr QStringView kLineBreak = u"\r\n";

const QRegularExpression kMarker("<A([1-9]\\d*)>");
/// What every marker begins with. Most texts have none, and need no search for them.
constexpr QStringView kMarkerStart = u"<A";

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
    const QString text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    const QList<QStringView> lines = QStringView(text).split(kLineBreak);
    if (lines.size() < 4)
        return Failure("The language table is cut short");
    const QStringView digest = lines[lines.size() - 2];
    if (digest != DigestOf(text, digest.size()))
        return Failure("The language table does not match its digest");

    LanguageFile file;
    file.Rows.reserve(lines.size() - 2);
    for (const QStringView line : lines.first(lines.size() - 2))
        file.Rows << Cells(line);
    return file;
}

QByteArray LanguageFile::ToBytes() const
{
    QString text;
    for (const QStringList& row : Rows)
        text.append(row.join(u'\t')).append(kLineBreak);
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
    if (!text.contains(kMarkerStart))
        return text;

    // Arguments come from peers and are not searched for markers: each could repeat the next a thousand times.
    QString filled;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : kMarker.globalMatch(text)) {
        filled += text.sliced(done, match.capturedStart() - done);
        filled += arguments.value(match.capturedView(1).toInt() - 1, match.captured());
        done = match.capturedEnd();
    }
    return filled + text.sliced(done);
}

QStringList LanguageTable::MessageArguments(int id, const QStringList& fields) const
{
    const QString text = m_texts.value(id);
    if (!text.contains(kMarkerStart))
        return fields;
    int wanted = 0;
    for (const QRegularExpressionMatch& match : kMarker.globalMatch(text))
        wanted = std::max(wanted, match.capturedView(1).toInt());
    if (wanted == 0 || fields.size() <= wanted)
        return fields;
    QStringList arguments = fields.first(wanted - 1);
    arguments << fields.sliced(wanted - 1).join(u':');
    return arguments;
}
