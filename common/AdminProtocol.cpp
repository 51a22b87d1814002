#include "common/AdminProtocol.h"

#include "common/Security.h"

#include <QVarLengthArray>

#include <utility>

QList<QStringList> SplitAdminLine(QStringView line)
{
    QVarLengthArray<QStringView, 8> items;
    for (const QStringView item : line.tokenize(u'+'))
        items.append(item);
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (items[i].contains(u"banip", Qt::CaseInsensitive))
            std::swap(items[0], items[i]);
    }
    QList<QStringList> pieces;
    pieces.reserve(items.size());
    for (const QStringView item : std::as_const(items)) {
        QStringList parts;
        parts.reserve(item.count(u':') + 1);
        for (const QStringView part : item.tokenize(u':'))
            parts << part.toString();
        pieces << std::move(parts);
    }
    return pieces;
}

QString WordToken(const QString& word)
{
    return MD5String(word.toUpper());
}

Record AdminCommandRecord(const QString& word, const std::optional<QString>& argument)
{
    return Record("SRVCOMMAND").Add("VALUE", argument ? WordToken(word) + u':' + *argument : WordToken(word));
}

AdminCommand ParseAdminCommand(const QString& value)
{
    const qsizetype colon = value.indexOf(u':');
    return {value.left(colon), colon < 0 ? std::nullopt : std::optional(value.sliced(colon + 1))};
}
