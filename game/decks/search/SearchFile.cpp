#include "game/decks/search/SearchFile.h"

#include "platform/Numbers.h"

namespace game {
namespace {

const QString kMark = "-";
const QString kEndTag = "END";

QString SectionLine(const QString& tagName)
{
    return kMark + tagName + kMark;
}

void WriteSearchLine(QStringList& lines, const SearchControl& control, const QString& value)
{
    if (!value.isEmpty())
        lines.append(kMark + control.TagName + ":" + value);
}

void WriteSection(QStringList& lines, const SearchControl& control, const QList<SearchListItem>& items)
{
    lines.append(SectionLine(control.TagName));
    for (const SearchListItem& item : items)
        lines.append(item.Name);
    lines.append(kMark);
}

void ReadValue(SearchFile& file, const QString& tagName, const QString& value)
{
    const SearchControl* control = FindControlByTag(tagName);
    if (!control)
        return;
    if (control->Kind == SearchKind::List)
        file.MisplacedTags.append(tagName);
    else if (control->Kind == SearchKind::Check)
        file.Criteria.SetChecked(control->Tag, LeadingInteger(value) != 0);
    else
        file.Criteria.SetText(control->Tag, value);
}

const SearchControl* OpenSection(SearchCriteria& criteria, const QString& tagName)
{
    const SearchControl* control = FindControlByTag(tagName);
    if (!control || control->Kind != SearchKind::List)
        return nullptr;
    criteria.ClearListSelection(control->Tag);
    return control;
}

} // namespace

SearchFile SearchFile::Parse(const QStringList& lines)
{
    SearchFile file;
    const SearchControl* openList = nullptr;
    for (const QString& line : lines) {
        if (!line.startsWith(kMark)) {
            if (openList)
                file.Criteria.Select(openList->Tag, {line});
        } else if (const qsizetype colon = line.indexOf(u':'); colon >= 0) {
            ReadValue(file, line.mid(1, colon - 1), line.mid(colon + 1));
        } else if (line == kMark) {
            openList = nullptr;
        } else if (const QString tagName = line.mid(1).chopped(1); tagName.compare(kEndTag, Qt::CaseInsensitive) != 0) {
            openList = OpenSection(file.Criteria, tagName);
        } else {
            break;
        }
    }
    return file;
}

QStringList SearchFile::ToLines(const SearchCriteria& criteria)
{
    QStringList lines;
    for (const SearchControl& control : SearchControls()) {
        if (control.Kind == SearchKind::List)
            WriteSection(lines, control, criteria.Selection(control.Tag));
        else if (control.Kind == SearchKind::Check)
            WriteSearchLine(lines, control, criteria.IsChecked(control.Tag) ? "1" : "");
        else
            WriteSearchLine(lines, control, criteria.Text(control.Tag).trimmed());
    }
    lines.append(SectionLine(kEndTag));
    return lines;
}

} // namespace game
