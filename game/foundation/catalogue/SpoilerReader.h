#pragma once

#include "game/foundation/catalogue/Problem.h"
#include "game/foundation/catalogue/SpoilerVocabulary.h"
#include "game/foundation/clsCardInfo.h"

#include <QSet>

#include <optional>

namespace game {

// What a spoiler text says before its first card.
struct SpoilerHeader {
    QString SetTitle;
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int CardTotal = 0;
    bool NoSave = false; // The cards are for this run only and stay out of the catalogue.

    // 4 June 2001 gives 10604. Card ids are this code followed by the card's number.
    int DateCode() const;
    // The name of the picture sub-folder of the set's cards.
    QString IdPrefix() const;
};

// Reads the text of a card set: the header first, then one card at a time.
class SpoilerReader {
public:
    SpoilerReader(const QByteArray& bytes, SpoilerVocabulary vocabulary);

    // After a problem there is nothing more to read.
    std::optional<Problem> ReadHeader();
    const SpoilerHeader& Header() const { return m_header; }

    std::optional<clsCardInfo> NextCard();
    // The unknown keys that were first met since the last call.
    QList<Problem> TakeWarnings();

private:
    struct Field {
        QString Key;
        QString Value;
    };

    bool AtEnd() const { return m_position >= m_text.size(); }
    QString ReadSpoilerLine();
    QString FixSetNameApostrophe(QString name) const;

    std::optional<Problem> ReadTitle();
    std::optional<Problem> ReadReleaseDate();
    std::optional<Problem> ReadCardTotal();

    std::optional<Field> NextField();
    void OpenCard(const QString& title);
    std::optional<clsCardInfo> FinishCard();
    void ApplyField(const Field& field);
    void WarnOfKey(const QString& key);
    bool IsPassedOver(const Field& field) const;
    void SetCardSet(const QString& value);
    void SetColor(const QString& value);
    void SetType(const QString& value);
    void SetPowerAndToughness(const QString& value);
    void SetText(const QString& value);
    void SetRarity(const QString& value);
    void SetNumber(const QString& value);
    void SetId(const QString& value);

    SpoilerVocabulary m_vocabulary;
    QString m_text;
    qsizetype m_position = 0;
    SpoilerHeader m_header;

    QString m_currentLine;
    QString m_heldBackLine;
    std::optional<clsCardInfo> m_card;
    std::optional<QString> m_previousTitle;
    char16_t m_versionLetter = u'A';
    int m_lastAssignedId = 0;
    QSet<QString> m_unknownKeys;
    QList<Problem> m_warnings;
};

} // namespace game
