// About 17,500 inputs a second with the sanitizers, over ten minutes with fifteen fuzzers running at once from grown
// corpora, of at most 256 bytes each.

#include "common/Record.h"
#include "common/RecordFramer.h"
#include "platform/Ansi.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    // The framer never hands on a NUL.
    const QString text = FromAnsi(QByteArrayView(data, static_cast<qsizetype>(size))).remove(QChar::Null);
    const Record record = Record::Parse(text);
    if (Record::Parse(record.ToText()) != record)
        std::abort();

    RecordFramer framer;
    framer.Append(record.ToWire());
    const std::optional<QByteArrayView> sent = framer.Next();
    if (!sent || framer.Waiting() != 0 || Record::Parse(FromAnsi(*sent)) != record)
        std::abort();

    for (const QStringView field : QStringView(text).tokenize(u';')) {
        const QStringView key = field.first(std::max<qsizetype>(field.indexOf(u'='), 0));
        const QString value = record.Text(key);
        // Each reads the text again, so the key picks one.
        if (key.size() % 3 == 0)
            record.Number(key);
        else if (key.size() % 3 == 1)
            record.StrictNumber(key);
        else
            record.Numbers(key);
        // A value that came off the wire goes back on it unchanged.
        if (Record("V").Add("V", value).Text("V") != value)
            std::abort();
    }
    return 0;
}
