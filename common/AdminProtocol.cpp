#include "common/AdminProtocol.h"

#include "common/Security.h"

QList<QStringList> SplitAdminLine(QStringView line)
{
    QList<QStringView> items = line.split(u'+');
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (items[i].contains(u"banip", Qt::CaseInsensitive))
            items.swapItemsAt(0, i);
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
