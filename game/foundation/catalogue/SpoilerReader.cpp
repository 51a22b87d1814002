/*
 * Reads the text of a spoiler as a header followed by cards made of "key: value" fields.
 * ReadHeader must come first: it leaves the position behind the total line and sets the date from
 * which card ids are made. NextCard then pulls fields from NextField, which joins continuation
 * lines, and passes them to the setters that fill the open card. The position, the line read ahead
 * and the last id given are shared state, so the order of the calls matters.
 */
#include "game/foundation/catalogue/SpoilerReader.h"

#include "game/foundation/TextHelpers.h"
#include "game/foundation/catalogue/CatalogueTexts.h"
#include "platform/Ansi.h"
#include "platform/Numbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace game {
namespace {

constexpr QChar kTypographicApostrophe(0x2019);
constexpr QChar kTrademarkSign(0x2122);
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 3000;
constexpr int kLastDay = 31;
constexpr int kMostCards = 999999;
// Room for a three-digit card number behind the date code; it has to agree with the "%03d" in
// SetNumber and the "XXX" in IdPrefix.
constexpr int kIdsPerDateCode = 1000;
const QString kNone = "N/A";
const QString kDeepIndent(12, ' ');

// Has to stay in calendar order, as MonthNumber makes the month from the position.
const QStringList kMonths = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                             "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Type lines without a dash, told by their beginning. The first rule that fits decides.
struct TypeRule {
    QString Beginning;
    QString SpellType;
    bool RestIsClass;
};

// Longer beginnings stand before the shorter ones they contain. "Artifact Creature Golem" fits the
// second rule and gives the class Golem; "Artifact Creature" alone lacks the closing blank and
// fits the third, which gives no class. Were "ARTIFACT " first, both would become plain artifacts.
const TypeRule kTypeRules[] = {
    {"CREATURE ", "Creature", true},
    {"ARTIFACT CREATURE ", "Artifact Creature", true},
    {"ARTIFACT CREATUR", "Artifact Creature", false},
    {"ARTIFACT ", "Artifact", true},
    {"ENCHANT ", "Enchant", true},
    {"BASIC LAND ", "Land", false},
    {"LAND ", "Land", true},
    {"SUMMON ", "Summon", true},
    {"SORCERY ", "Sorcery", true},
};

QString Cleaned(QString text)
{
    return TrimBlanks(text.replace('\t', ' '));
}

// 0 for a word that names no month.
int MonthNumber(const QString& word)
{
    const QString upper = word.toUpper();
    for (int month = 0; month < kMonths.size(); ++month) {
        // The full name or its first three letters will do, in either case: "Jun" gives 6, "Sept"
        // gives 0.
        if (upper == kMonths[month] || upper == kMonths[month].left(3))
            return month + 1;
    }
    return 0;
}

// "(Released June 4, 2001)"
bool IsReleaseLine(const QString& line)
{
    const QString opening = "(Released ";
    if (!line.startsWith(opening) || !line.endsWith(')'))
        return false;
    const qsizetype afterMonth = line.indexOf(' ', opening.size());
    return afterMonth >= 0 && line.indexOf(", ", afterMonth + 1) >= 0;
}

// An indented line belongs to the field even when it holds a colon. Any other line does so only if
// it has text and no colon, so an empty line ends the field.
bool ContinuesField(const QString& line)
{
    if (line.startsWith('\t') || line.startsWith(kDeepIndent))
        return true;
    return !line.contains(':') && !TrimBlanks(line).isEmpty();
}

// 0, which stands for "none", when the number does not fit.
int WholeNumber(const QString& text)
{
    // The range is tested before the cast, because casting a double that does not fit an int is
    // undefined. NaN fails the test too and gives 0.
    const double number = std::nearbyint(LeadingNumber(text));
    return std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

// Stays at the largest int instead of overflowing.
int IdAfter(int id)
{
    return id < std::numeric_limits<int>::max() ? id + 1 : id;
}

} // namespace

// June 4, 2001 gives 1 * 10000 + 6 * 100 + 4 = 10604. Only the last two digits of the year count,
// so 1999 and 2099 share their codes.
int SpoilerHeader::DateCode() const
{
    return Year % 100 * 10000 + Month * 100 + Day;
}

QString SpoilerHeader::IdPrefix() const
{
    return QString::number(DateCode()) + "XXX";
}

SpoilerReader::SpoilerReader(const QByteArray& bytes, SpoilerVocabulary vocabulary)
    : m_vocabulary(std::move(vocabulary))
    , m_text(FromAnsi(bytes))
{
}

QString SpoilerReader::ReadSpoilerLine()
{
    qsizetype end = m_text.indexOf('\n', m_position);
    if (end < 0)
        end = m_text.size();
    QString line = m_text.mid(m_position, end - m_position);
    m_position = end + 1;
    // Without this a file with Windows line ends would fail the tests on how a line ends, and
    // "#nosave" would not match.
    if (line.endsWith('\r'))
        line.chop(1);
    return line.replace(kTypographicApostrophe, '\'');
}

// ReadSpoilerLine has made every typographic apostrophe plain. For a name that begins with the
// vocabulary's prefix this puts one back, in place of the prefix's last character. An empty prefix
// is ruled out first, as it would give the index -1.
QString SpoilerReader::FixSetNameApostrophe(QString name) const
{
    const QString& prefix = m_vocabulary.SetNamePrefix;
    if (!prefix.isEmpty() && name.startsWith(prefix))
        name[prefix.size() - 1] = kTypographicApostrophe;
    return name;
}

std::optional<Problem> SpoilerReader::ReadHeader()
{
    // The steps run in the order of the file, each reading on from where the one before it
    // stopped.
    for (const auto step :
         {&SpoilerReader::ReadTitle, &SpoilerReader::ReadReleaseDate, &SpoilerReader::ReadCardTotal}) {
        if (auto problem = (this->*step)()) {
            // With nothing left to read, a later NextCard gives no card instead of taking the rest
            // of a bad file for fields.
            m_position = m_text.size();
            return problem;
        }
    }
    // For the code 10604 this is 10604000, so the first card without a number gets 10604001. The
    // greatest code, 991231, still fits an int.
    m_lastAssignedId = m_header.DateCode() * kIdsPerDateCode;
    return std::nullopt;
}

std::optional<Problem> SpoilerReader::ReadTitle()
{
    const QString line = ReadSpoilerLine();
    const QString opening = m_vocabulary.GameName + " - ";
    QString title;
    // Only the first line is looked at. The part before " Spoiler" is the title; failing that,
    // what follows the game's name and a dash, up to a trademark sign.
    if (const qsizetype word = line.indexOf(" Spoiler", 0, Qt::CaseInsensitive); word >= 0)
        title = TrimBlanks(line.left(word));
    else if (line.startsWith(opening))
        title = TrimBlanks(line.mid(opening.size())).section(kTrademarkSign, 0, 0);
    else
        return Problem{text::kSpoilerBadTitle, {opening}};

    title = FixSetNameApostrophe(title);
    const QString edition = " Edition";
    m_header.SetTitle = title == m_vocabulary.SpelledOrdinal + edition ? m_vocabulary.DigitOrdinal + edition : title;
    return std::nullopt;
}

std::optional<Problem> SpoilerReader::ReadReleaseDate()
{
    QString line;
    while (!IsReleaseLine(line)) {
        if (AtEnd())
            return Problem{text::kSpoilerNoReleaseLine};
        line = ReadSpoilerLine();
    }

    // Drops "(Released", so that month, day and year are the next tokens.
    NextToken(line);
    const QString month = NextToken(line);
    const QString day = NextToken(line);
    m_header.Month = MonthNumber(month);
    m_header.Day = WholeNumber(day);
    m_header.Year = WholeNumber(NextToken(line));
    if (m_header.Month == 0)
        return Problem{text::kSpoilerBadMonth, {month}};
    if (m_header.Day < 1 || m_header.Day > kLastDay)
        return Problem{text::kSpoilerBadDay, {day}};
    if (m_header.Year < kFirstYear || m_header.Year > kLastYear)
        return Problem{text::kSpoilerBadYear, {QString::number(m_header.Year)}};
    return std::nullopt;
}

std::optional<Problem> SpoilerReader::ReadCardTotal()
{
    QString line;
    while (!line.endsWith(" Cards Total", Qt::CaseInsensitive)) {
        if (AtEnd())
            return Problem{text::kSpoilerNoTotalLine};
        line = ReadSpoilerLine();
        // The flag stays set once its line is seen. The line counts only between the release date
        // and the total, in just this spelling.
        m_header.NoSave |= line == "#nosave";
    }

    const QString label = "NUMBER:";
    // The label is cut off so that the number leads the text. A text without a number ends as 0
    // and fails the range check below.
    m_header.CardTotal = WholeNumber(line.startsWith(label, Qt::CaseInsensitive) ? line.mid(label.size()) : line);
    if (m_header.CardTotal < 1 || m_header.CardTotal > kMostCards)
        return Problem{text::kSpoilerBadTotal, {QString::number(m_header.CardTotal)}};
    return std::nullopt;
}

// A card is complete only when the next "Card Name" or the end of the text is reached. So the
// finished card is taken out before OpenCard replaces it, and the new one stays open for the next
// call. Fields ahead of the first card name are dropped.
std::optional<clsCardInfo> SpoilerReader::NextCard()
{
    while (const auto field = NextField()) {
        if (field->Key.toUpper() == "CARD NAME") {
            auto finished = FinishCard();
            OpenCard(field->Value);
            if (finished)
                return finished;
        } else if (m_card) {
            ApplyField(*field);
        }
    }
    return FinishCard();
}

// Empties the list, so a warning is handed over once; the keys already warned of stay remembered.
QList<Problem> SpoilerReader::TakeWarnings()
{
    return std::exchange(m_warnings, {});
}

std::optional<SpoilerReader::Field> SpoilerReader::NextField()
{
    // m_currentLine may still hold the line that ended the previous field. Lines without a colon
    // are skipped here, and a line held back by SetRarity goes before new text.
    while (!m_currentLine.contains(':')) {
        if (m_heldBackLine.isEmpty() && AtEnd())
            return std::nullopt;
        m_currentLine = m_heldBackLine.isEmpty() ? ReadSpoilerLine() : std::exchange(m_heldBackLine, {});
    }

    const QString line = std::exchange(m_currentLine, {});
    const qsizetype colon = line.indexOf(':');
    Field field{TrimBlanks(line.left(colon)), Cleaned(line.mid(colon + 1))};
    while (!AtEnd()) {
        const QString next = ReadSpoilerLine();
        if (!ContinuesField(next)) {
            // This line is already read from the text, so it is kept for the next call.
            m_currentLine = next;
            break;
        }
        field.Value += "\r\n" + Cleaned(next);
    }
    // "N/A" counts as no value, so the setters meet just the empty string.
    if (field.Value.compare(kNone, Qt::CaseInsensitive) == 0)
        field.Value.clear();
    return field;
}

void SpoilerReader::OpenCard(const QString& title)
{
    // Cards of one title in a row count up from A, and another title starts again: Island, Island,
    // Forest give A, B, A. Only basic lands keep the letter.
    m_versionLetter = m_previousTitle == title ? static_cast<char16_t>(m_versionLetter + 1) : u'A';
    m_previousTitle = title;

    const bool basicLand = m_vocabulary.BasicLandTitles.contains(title);
    clsCardInfo card;
    card.CardTitle = title;
    card.CardSetName = m_header.SetTitle;
    if (basicLand)
        card.Version = QChar(m_versionLetter);
    // Ids of tlkpTournamentRules: unlimited or legal.
    card.TournClassic = card.TournBlock = card.TournExtended = card.TournStandard = basicLand ? "1" : "2";
    m_card = std::move(card);
}

std::optional<clsCardInfo> SpoilerReader::FinishCard()
{
    if (!m_card)
        return std::nullopt;
    // 0 means that the spoiler gave no usable id, so the card takes the one after the last
    // assigned.
    if (m_card->CardID == 0)
        m_card->CardID = m_lastAssignedId = IdAfter(m_lastAssignedId);
    for (QString* name : {&m_card->SpellTypeName, &m_card->CreatureClassName}) {
        if (name->isEmpty() && !m_header.NoSave)
            *name = kNone;
    }
    // Leaves no open card, so after the last one NextCard gives nothing.
    return std::exchange(m_card, std::nullopt);
}

void SpoilerReader::ApplyField(const Field& field)
{
    static const QHash<QString, QString clsCardInfo::*> kPlainFields = {
        {"MANA COST", &clsCardInfo::CastingCost},     {"COST", &clsCardInfo::CastingCost},
        {"FLAVOR TEXT", &clsCardInfo::FlavorText},    {"ARTIST", &clsCardInfo::Artist},
        {"SMALLIMAGE", &clsCardInfo::SmallImagePath}, {"LARGEIMAGE", &clsCardInfo::LargeImagePath},
    };
    static const QHash<QString, void (SpoilerReader::*)(const QString&)> kSetters = {
        {"CARD SET", &SpoilerReader::SetCardSet},
        {"CARD COLOR", &SpoilerReader::SetColor},
        {"COLOR", &SpoilerReader::SetColor},
        {"TYPE & CLASS", &SpoilerReader::SetType},
        {"TYPE", &SpoilerReader::SetType},
        {"POW/TOU", &SpoilerReader::SetPowerAndToughness},
        {"POW/TGH", &SpoilerReader::SetPowerAndToughness},
        {"CARD TEXT", &SpoilerReader::SetText},
        {"RULES TEXT", &SpoilerReader::SetText},
        {"RARITY", &SpoilerReader::SetRarity},
        {"CARD #", &SpoilerReader::SetNumber},
        {"NUMBER", &SpoilerReader::SetNumber},
        {"CARD ID", &SpoilerReader::SetId},
    };

    const QString key = field.Key.toUpper();
    // A key that a table lacks gives a null member pointer, so the search moves on to the next
    // table and at last to the warning.
    if (const auto member = kPlainFields.value(key))
        (*m_card).*member = field.Value;
    else if (const auto setter = kSetters.value(key))
        (this->*setter)(field.Value);
    else if (!IsPassedOver(field))
        WarnOfKey(field.Key);
}

// Once for each key: a field that we do not know is likely to be on every card.
void SpoilerReader::WarnOfKey(const QString& key)
{
    if (!m_unknownKeys.contains(key))
        m_warnings.append({text::kSpoilerUnknownField, {key}});
    m_unknownKeys.insert(key);
}

// Web addresses and the game's own name hold a colon without being fields.
bool SpoilerReader::IsPassedOver(const Field& field) const
{
    const QString key = field.Key.toUpper();
    // For a game name of the form "First: Second", NextField splits a line at that colon. The key
    // then ends with the first part and the value begins with the second.
    const QString name = m_vocabulary.GameName.section(": ", 0, 0).toUpper();
    const QString secondPart = m_vocabulary.GameName.section(": ", 1);
    return key == "HTTP" || key == name
           || (!name.isEmpty() && key.endsWith(name) && field.Value.startsWith(secondPart, Qt::CaseInsensitive));
}

void SpoilerReader::SetCardSet(const QString& value)
{
    m_card->CardSetName = FixSetNameApostrophe(value);
}

void SpoilerReader::SetColor(const QString& value)
{
    // An "N/A" arrives here as empty too and becomes "L".
    if (value.isEmpty())
        m_card->ColorCode = "L";
    else
        m_card->ColorCode = value == "Artifact" ? "A" : value;
}

void SpoilerReader::SetType(const QString& value)
{
    // A dash decides before the rules: "Summon - Elf" gives Summon and Elf.
    for (const char* dash : {" - ", " — "}) {
        if (const QStringList pieces = value.split(dash); pieces.size() > 1) {
            m_card->SpellTypeName = TrimBlanks(pieces[0]);
            m_card->CreatureClassName = pieces[1];
            return;
        }
    }
    for (const TypeRule& rule : kTypeRules) {
        if (value.startsWith(rule.Beginning, Qt::CaseInsensitive)) {
            m_card->SpellTypeName = rule.SpellType;
            m_card->CreatureClassName = rule.RestIsClass ? value.mid(rule.Beginning.size()) : kNone;
            return;
        }
    }
    m_card->SpellTypeName = value;
    m_card->CreatureClassName = kNone;
}

void SpoilerReader::SetPowerAndToughness(const QString& value)
{
    // "2/3" gives 2 and 3; a value without a slash leaves both as they are.
    if (const QStringList pieces = value.split('/'); pieces.size() > 1) {
        m_card->Power = pieces[0];
        m_card->Toughness = pieces[1];
    }
}

void SpoilerReader::SetText(const QString& value)
{
    m_card->RulesText = m_card->OracleText = value;
}

// Some spoilers run the next field on after the rarity letter, so the rest is read as a line of its own.
void SpoilerReader::SetRarity(const QString& value)
{
    m_card->RarityCode = value.left(1);
    // NextField has already read the line after this field, so it is held back, not lost. From
    // "Common" the rest "ommon" has no colon, so NextField drops it and goes on with the held-back
    // line.
    if (value.size() > 1)
        m_heldBackLine = std::exchange(m_currentLine, value.mid(1));
}

void SpoilerReader::SetNumber(const QString& value)
{
    const QString digits = QString::number(m_header.DateCode()) + QString::asprintf("%03d", WholeNumber(value));
    // With the code 10604, number 7 gives 10604007. A second 7 gets 10604008, as an id here is at
    // least one above the last assigned.
    m_lastAssignedId = std::max(WholeNumber(digits), IdAfter(m_lastAssignedId));
    m_card->CardID = m_lastAssignedId;
}

void SpoilerReader::SetId(const QString& value)
{
    // An id given outright leaves m_lastAssignedId alone. A value that reads as 0 makes FinishCard
    // assign one.
    m_card->CardID = WholeNumber(value);
}

} // namespace game
