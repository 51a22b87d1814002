/*
 * Reads and writes searches as lines of text. Single values stand on one line as "-Tag:value", and
 * lists as a section that opens with "-Tag-", holds one name per line and closes with "-". Both
 * ways of reading end in the same parser, which keeps the currently open list as its only state
 * between lines. Writing follows the order of the control table and closes with an end line.
 */
#include "game/decks/search/SearchFile.h"

#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QStringBuilder>

namespace game {
namespace {

const QString kMark = "-";
const QString kEndTag = "END";

QString SectionLine(QLatin1StringView tagName)
{
    return kMark % tagName % kMark;
}

void WriteSearchLine(QStringList& lines, const SearchControl& control, QStringView value)
{
    // An unset sign or number trims to nothing and leaves no line, whereas an unset format is
    // written as "Any".
    if (!value.isEmpty())
        lines.append(kMark % QLatin1StringView(control.TagName) % u':' % value);
}

void WriteSection(QStringList& lines, const SearchControl& control, const QList<SearchListItem>& items)
{
    // Written even when nothing is selected, so an empty list is the opening line followed by the
    // closing mark.
    lines.append(SectionLine(QLatin1StringView(control.TagName)));
    for (const SearchListItem& item : items)
        lines.append(item.Name);
    lines.append(kMark);
}

void ReadValue(SearchFile& file, QStringView tagName, QStringView value)
{
    // Unknown tags are ignored. A list cannot take a single value, so its tag is only reported; a
    // check box is on for any number but 0.
    const SearchControl* control = FindControlByTag(tagName);
    if (!control)
        return;
    if (control->Kind == SearchKind::List)
        file.MisplacedTags.append(tagName.toString());
    else if (control->Kind == SearchKind::Check)
        file.Criteria.SetChecked(control->Tag, LeadingInteger(value) != 0);
    else
        file.Criteria.SetText(control->Tag, value.toString());
}

const SearchControl* OpenSection(SearchCriteria& criteria, QStringView tagName)
{
    const SearchControl* control = FindControlByTag(tagName);
    if (!control || control->Kind != SearchKind::List)
        return nullptr;
    // A list that the file opens twice keeps only the items of its last section.
    criteria.ClearListSelection(control->Tag);
    return control;
}

template <typename Lines>
SearchFile ParseLines(const Lines& lines)
{
    SearchFile file;
    const SearchControl* openList = nullptr;
    for (const QStringView line : lines) {
        if (!line.startsWith(kMark)) {
            // Outside a section, or in one whose tag is not a list, such lines are dropped.
            if (openList)
                file.Criteria.Select(openList->Tag, {line.toString()});
        } else if (const qsizetype colon = line.indexOf(u':'); colon >= 0) {
            // "-Name:1" has its colon at 5, which gives "Name" and "1". Only the first colon
            // divides, so a value may hold more of them.
            ReadValue(file, line.sliced(1, colon - 1), line.sliced(colon + 1));
        } else if (line == kMark) {
            // The lone mark has to be caught before the next branch, which cuts a character off
            // both ends and needs at least two.
            openList = nullptr;
        } else if (const QStringView tagName = line.sliced(1).chopped(1);
                   tagName.compare(kEndTag, Qt::CaseInsensitive) != 0) {
            openList = OpenSection(file.Criteria, tagName);
        } else {
            // Leaves the loop, so whatever follows the end line is not read.
            break;
        }
    }
    return file;
}

} // namespace

SearchFile SearchFile::Parse(const QStringList& lines)
{
    return ParseLines(lines);
}

SearchFile SearchFile::Read(QStringView text)
{
    return ParseLines(SplitLineViews(text));
}

QStringList SearchFile::ToLines(const SearchCriteria& criteria)
{
    // A line for each control and two for each list are the most that a search without list items has.
    QStringList lines;
    lines.reserve(qsizetype(SearchControls().size()) + 2 * 3 + 1);
    for (const SearchControl& control : SearchControls()) {
        if (control.Kind == SearchKind::List)
            WriteSection(lines, control, criteria.Selection(control.Tag));
        else if (control.Kind == SearchKind::Check)
            WriteSearchLine(lines, control, criteria.IsChecked(control.Tag) ? u"1" : u"");
        else
            WriteSearchLine(lines, control, criteria.Text(control.Tag).trimmed());
    }
    lines.append(kMark % kEndTag % kMark);
    return lines;
}

} // namespace game
