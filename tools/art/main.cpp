// make_art <program folder> <figures.svg> <cards.json>: draws every picture and composes every sound of the game.

#include "platform/Files.h"
#include "tools/art/CardPainter.h"
#include "tools/art/Sounds.h"
#include "tools/art/TableArt.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kJpegQuality = 90;

// The suffix of the path names the format, and -1 leaves the quality to Qt. A format that Qt
// cannot write leaves the bytes empty, which main treats as a failure.
QByteArray Encoded(const QImage& image, const QString& path)
{
    const QByteArray format = QFileInfo(path).suffix().toLatin1();
    QBuffer buffer;
    image.save(&buffer, format, format == "jpg" ? kJpegQuality : -1);
    return buffer.data();
}

Card CardOf(const QJsonObject& card)
{
    const auto text = [&card](const char* key) { return card[key].toString(); };
    // The order must match the fields of Card. The colour must not be empty, as front() needs a
    // character.
    return {text("title"), text("version"), text("set"),    text("color").front(), text("cost"),   text("type"),
            text("class"), text("rules"),   text("flavor"), text("figures"),       text("rarity"), text("artist")};
}

QMap<QString, QByteArray> MakeFiles(const QJsonArray& cards, Figures& figures)
{
    QMap<QString, QByteArray> files = ComposeSounds();
    // Files share one map, so a path that occurs twice keeps the later picture.
    const auto add = [&files](const QString& path, const QImage& image) { files[path] = Encoded(image, path); };

    const QMap<QString, QImage> tableArt = PaintTableArt(figures);
    for (const auto& [path, image] : tableArt.asKeyValueRange())
        add(path, image);
    for (const auto& entry : cards) {
        const QJsonObject card = entry.toObject();
        const QImage face = PaintCard(CardOf(card), figures);
        add(card["large"].toString(), face);
        add(card["small"].toString(), face.scaled(kSmallCard, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which loads its platform plugin when constructed.
    // Offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();

    Figures figures(arguments.value(2));
    // An unreadable or malformed list becomes an empty array. The table art and sounds are still
    // written, but the exit code is 1.
    const QJsonArray cards = QJsonDocument::fromJson(ReadFile(arguments.value(3)).ValueOr({})).array();
    const QMap<QString, QByteArray> files = MakeFiles(cards, figures);
    for (const auto& [path, bytes] : files.asKeyValueRange()) {
        // Writing starts once everything has been made, and stops at the first failure; files
        // written before it remain.
        if (bytes.isEmpty() || !WriteFile(arguments.value(1) + u'/' + path, bytes)) {
            qCritical("Cannot make %s", qPrintable(path));
            return 1;
        }
    }
    return cards.isEmpty() ? 1 : 0;
}
