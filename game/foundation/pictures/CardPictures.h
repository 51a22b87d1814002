#pragma once

#include "game/foundation/pictures/clsMissing.h"
#include "platform/Result.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QUrl>

namespace game {

class Startup;
struct clsCardInfo;

/// The file to draw for a card.
struct CardPicture {
    QString Path;
    /// False when a colour frame or the card back stands in for the card's own picture.
    bool IsReal = false;
};

/// Finds the cards' picture files, and fetches the missing ones: from the web first, then from the other players.
class CardPictures : public QObject {
    Q_OBJECT

public:
    explicit CardPictures(Startup& startup);

    /// The large picture, else the small one, else a stand-in while the picture is fetched, if the options allow that.
    CardPicture FindCardPicture(int cardId);
    /// For a file of FindCardPicture that gave no picture. A damaged one is deleted; one in a format that this program
    /// cannot decode is kept, and moved aside only once a whole picture has come for its place. Gives the stand-in.
    CardPicture ReplaceUnreadable(int cardId, const QString& path);
    /// For a file of FindCardPicture, large or small, that decoded only in part, as a cut one does. It is shown until
    /// a whole one has come in its place, and fetched once in each run, so that a site that only has the cut one is
    /// not asked for ever; while downloads are off, once they are on.
    void ReplaceCut(int cardId, const QString& path);
    CardPicture StandIn(int cardId) const;

    /// Empty when the card has no picture of that size.
    QString ResolveImagePath(const clsCardInfo& info, bool large) const;
    /// What to answer a player who asks for a picture; empty when we have none.
    QByteArray PictureBytes(const clsCardInfo& info, bool large) const;

    /// `replaced` is the file in place that the picture is to replace, if any.
    void RequestCardPicture(int cardId, const QString& replaced = {});
    /// Null when the picture is not wanted.
    const clsMissing* GetPictureRequest(int cardId) const;
    /// The answer to a PictureWanted. Empty data, or data that is no picture, means that nobody has it.
    void ReceiveCardImage(int cardId, const QByteArray& data);
    /// Stops waiting when all who were asked have gone.
    void PlayersChanged();

signals:
    /// Ask the other players for the card's large picture. No second one comes before ReceiveCardImage.
    void PictureWanted(int cardId);
    void PictureArrived(int cardId);

private:
    void DownloadCardImage(int cardId);
    void DownloadMissingImages();
    void FetchFromWeb(int cardId, QList<QUrl> addresses);
    void AskPlayers(clsMissing& request);
    bool StorePicture(int cardId, const QByteArray& data);
    Result KeepForeignFile(const QString& path) const;
    QString ExistingPicture(const clsCardInfo& info, bool large) const;
    QStringList OtherPlayers() const;

    Startup& m_startup;
    QMap<int, clsMissing> m_requests;
    /// Those whose answer is outstanding.
    QStringList m_askedPlayers;
    /// The cut picture files that have been fetched anew in this run, and those shown while downloads were off.
    QSet<QString> m_cutPictures;
    QSet<QString> m_cutUnfetched;
};

} // namespace game
