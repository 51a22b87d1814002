// About 24,000 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, of at most 256 bytes each.

#include "common/LanguageTable.h"

#include <QStringDecoder>

#include <cstdlib>

namespace {

/// As many again make the digest's line with its line break.
constexpr qsizetype kDigestedCharacters = 34;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    const QByteArray bytes(data, static_cast<qsizetype>(size));
    (void)LanguageFile::Parse(bytes);

    // No mutation would hit on a digest, so the input is the table's text without one.
    LanguageFile file;
    const QString text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    for (const QStringView line : QStringView(text).tokenize(QStringView(u"\r\n"))) {
        QStringList& row = file.Rows.emplace_back();
        row.reserve(line.count(u'\t') + 1);
        for (const QStringView cell : line.tokenize(u'\t'))
            row << cell.toString();
    }
    // The digest covers the first 34 characters, which in a shorter table would take in the digest's own line.
    const QByteArray written = file.ToBytes();
    if (file.Rows.size() < 2 || written.size() / 2 < 2 * kDigestedCharacters)
        return 0;
    const Expected<LanguageFile> read = LanguageFile::Parse(written);
    if (!read || read->Rows != file.Rows)
        std::abort();

    // The first language, which also stands in for one that the file lacks, and one that the length picks.
    for (const int language : {1, int(size % (file.LanguageNames().size() + 2))}) {
        LanguageTable table;
        table.Load(file, language);
        table.Language();
        for (const QStringList& row : file.Rows) {
            const int id = row.value(0).toInt();
            table.GetLangText(id, table.MessageArguments(id, row));
        }
    }
    return 0;
}
