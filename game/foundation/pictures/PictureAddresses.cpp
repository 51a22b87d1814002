/*
 * Builds the web addresses to try for a card's picture: first one from title and version, then one
 * from set code and title. An address is left out when its setting or the set code is empty, so
 * the list may be empty too.
 */
#include "game/foundation/pictures/PictureAddresses.h"

#include "game/foundation/Startup.h"
#include "platform/Files.h"

namespace game {
namespace {

QString PictureName(const clsCardInfo& info)
{
    QString name = info.CardTitle;
    name.removeIf([](QChar c) { return QStringView(u"',\"!.:").contains(c); });
    name.replace(' ', '_').replace('-', '_').replace(u'Æ', "ae");

    // The first artwork of a title has no number.
    const qsizetype version = QStringList{"B", "C", "D"}.indexOf(info.Version);
    // Version "C" has index 1 and gives 3, as in "Fire_Ball3.jpg"; a version other than B, C or D
    // gives -1 and no number.
    return name + (version < 0 ? QString() : QString::number(version + 2)) + ".jpg";
}

QString SetCode(const ProgramFolder& folder, const QString& setName)
{
    for (const QString& line : ReadLines(folder.File("db/SetCodes.txt")).ValueOr({})) {
        if (line.section('\t', 0, 0).compare(setName, Qt::CaseInsensitive) == 0)
            return line.section('\t', 1, 1);
    }
    // An unlisted set, or an unreadable list, falls back on two letters: "Ice Age" gives "IC".
    return setName.left(2).toUpper();
}

QString Encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

QList<QUrl> PictureAddresses(const Startup& startup, const clsCardInfo& info)
{
    QList<QUrl> addresses;
    if (const QString server = startup.Settings.Text("PictureServer"); !server.isEmpty())
        addresses << QUrl(server + Encoded(PictureName(info)));

    const QString site = startup.Settings.Text("PictureSite");
    if (const QString code = site.isEmpty() ? QString() : SetCode(startup.Folder, info.CardSetName); !code.isEmpty())
        addresses << QUrl(site + Encoded(code) + '/' + Encoded(info.CardTitle) + ".jpeg");
    return addresses;
}

} // namespace game
