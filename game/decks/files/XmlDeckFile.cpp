/*
 * Reads and writes decks as XML in code page 1252. Reading first parses the text into a tree of
 * Element, then DeckExtractor walks that tree and gathers problems on the way. Malformed XML or a
 * missing main element gives no deck, while a missing text field gives a problem and an empty
 * value. kTextFields serves both directions, so a field added there is both read and written.
 */
#include "game/decks/files/XmlDeckFile.h"

#include "game/decks/files/DeckFileTexts.h"
#include "game/foundation/TextHelpers.h"
#include "platform/Ansi.h"
#include "platform/Numbers.h"

#include <QXmlStreamReader>

#include <vector>

namespace game {
namespace {

const QString kRoot = "zevevazavuvezevez";
constexpr int kDeepestElement = 5; // Root, deck, section, card and what may lie in a card.

const std::pair<QString, QString DeckFile::*> kTextFields[] = {
    {"creator", &DeckFile::Creator}, {"version", &DeckFile::Version},   {"description", &DeckFile::Description},
    {"email", &DeckFile::Email},     {"comments", &DeckFile::Comments},
};

struct Element {
    QString Name;
    QXmlStreamAttributes Attributes;
    QString Text;
    std::vector<Element> Children;
};

// Starts with the reader on a start element, or ahead of the whole document at depth 0, and
// returns once the matching end is read. A parse error makes atEnd true, so all levels unwind and
// the caller must check hasError. Elements below the fifth level are skipped, which bounds the
// recursion.
void ReadContent(QXmlStreamReader& xml, Element& parent, int depth)
{
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isCharacters()) {
            // The reader may deliver the text of an element in several pieces, so they are joined.
            parent.Text += xml.text();
        } else if (xml.isStartElement() && depth >= kDeepestElement) {
            xml.skipCurrentElement();
        } else if (xml.isStartElement()) {
            parent.Children.push_back({xml.qualifiedName().toString(), xml.attributes(), {}, {}});
            ReadContent(xml, parent.Children.back(), depth + 1);
        }
    }
}

// Takes a deck out of the parsed tree and notes what is missing.
class DeckExtractor {
public:
    XmlDeckReading Extract(const Element& document)
    {
        const Element* root = XmlSelectNode(&document, kRoot);
        const Element* deck = XmlSelectNode(root, "deck");
        const Element* info = XmlSelectNode(deck, "deckinfo");
        // Each select waits for the one before, so a missing element yields one problem rather
        // than one for each that follows; XmlSelectNode stays silent on a null parent. The
        // sideboard element must be there even if it holds no cards.
        const Element* mainDeck = info ? XmlSelectNode(deck, "maindeck") : nullptr;
        const Element* sideboard = mainDeck ? XmlSelectNode(deck, "sideboard") : nullptr;
        if (!sideboard)
            return {std::nullopt, m_problems};

        DeckFile file;
        file.Title = XmlNodeText(info, "title");
        file.TypePosition = LeadingInteger(XmlNodeText(info, "decktypeid"));
        for (const auto& [name, member] : kTextFields)
            file.*member = XmlNodeText(info, name);
        file.MainDeck = Cards(*mainDeck);
        file.Sideboard = Cards(*sideboard);
        return {file, m_problems};
    }

private:
    const Element* XmlSelectNode(const Element* parent, const QString& name)
    {
        if (!parent)
            return nullptr;
        for (const Element& child : parent->Children) {
            if (child.Name == name)
                return &child;
        }
        m_problems.append({text::kXmlElementMissing, {name}});
        return nullptr;
    }

    QString XmlNodeText(const Element* parent, const QString& name)
    {
        const Element* element = XmlSelectNode(parent, name);
        // An XML reader gives line ends as a bare LF, so they are put back to CR LF here.
        return element ? LfToCrLf(element->Text) : QString();
    }

    QList<DeckFileCard> Cards(const Element& section)
    {
        QList<DeckFileCard> cards;
        for (const Element& element : section.Children) {
            if (element.Name == "card")
                cards.append({CardId(element), element.Text.trimmed()});
        }
        return cards;
    }

    std::optional<int> CardId(const Element& card)
    {
        const Problem missing{text::kXmlAttributeMissing, {"id"}};
        // A lacking id is noted once for the file, not for each card. An id that is no number
        // gives no value and no problem.
        if (!card.Attributes.hasAttribute("id") && !m_problems.contains(missing))
            m_problems.append(missing);
        bool isNumber = false;
        const int id = card.Attributes.value("id").toInt(&isNumber);
        return isNumber ? std::optional(id) : std::nullopt;
    }

    QList<Problem> m_problems;
};

bool IsXmlCharacter(char32_t code)
{
    return code >= ' ' ? code != 0xFFFE && code != 0xFFFF : code == '\t' || code == '\r' || code == '\n';
}

// Characters that the code page lacks become references, so that they come back as they were.
QString Escaped(const QString& text)
{
    QString escaped;
    // Markup characters are escaped before the numeric references are added, or the ampersands of
    // those would be escaped again. U+0142 is not in the code page and becomes a reference with
    // the number 322, while é stays as it is.
    for (const char32_t code : text.toHtmlEscaped().toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        // Characters that XML 1.0 forbids are dropped, since a reference to one would be malformed
        // as well.
        if (!IsXmlCharacter(code))
            continue;
        const bool encodable = code < 0x80 || FromAnsi(ToAnsi(character)) == character;
        escaped += encodable ? character : QString("&#%1;").arg(static_cast<uint>(code));
    }
    return escaped;
}

QString TextElement(const QString& name, const QString& text)
{
    // Both values go into one call of arg, so a "%1" within the text is not taken for a
    // placeholder.
    return text.isEmpty() ? QString("<%1 />").arg(name) : QString("<%1>%2</%1>").arg(name, Escaped(text));
}

QStringList Section(const QString& name, const QList<DeckFileCard>& cards)
{
    QStringList lines = {'<' + name + '>'};
    for (const DeckFileCard& card : cards)
        lines +=
            QString(R"(<card id="%1">%2</card>)").arg(QString::number(card.CardID.value_or(0)), Escaped(card.Title));
    return lines << "</" + name + '>';
}

} // namespace

XmlDeckReading ReadXmlDeck(const QByteArray& bytes)
{
    // Files with this one misspelt tag are in circulation.
    const QString repaired =
        FromAnsi(bytes).replace("<dectypeid>0</decktypeid>", "<decktypeid>0</decktypeid>", Qt::CaseInsensitive);
    // The string is already decoded, so the reader does not go by an encoding in the declaration.
    QXmlStreamReader xml(repaired);
    Element document;
    ReadContent(xml, document, 0);
    if (xml.hasError())
        return {std::nullopt, {{text::kXmlMalformed, {}, xml.errorString()}}};
    return DeckExtractor().Extract(document);
}

QByteArray WriteXmlDeck(const DeckFile& deck, XmlLayout layout)
{
    QStringList lines = {
        '<' + kRoot + R"( Version="1.0">)",
        "<header>",
        R"(<charset codepage="1252" />)",
        "</header>",
        "<deck>",
        "<deckinfo>",
        TextElement("title", deck.Title),
        TextElement("decktypeid", QString::number(deck.TypePosition)),
    };
    for (const auto& [name, member] : kTextFields)
        lines += TextElement(name, deck.*member);
    lines << "</deckinfo>" << Section("maindeck", deck.MainDeck) << Section("sideboard", deck.Sideboard);
    lines << "</deck>"
          << "</" + kRoot + '>';

    const QString body = lines.join(layout == XmlLayout::ElementPerLine ? "\r\n" : "");
    return ToAnsi("<?xml version=\"1.0\"?>\r\n" + body + "\r\n");
}

} // namespace game
