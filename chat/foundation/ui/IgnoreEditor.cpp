#include "chat/foundation/ui/IgnoreEditor.h"

#include "chat/foundation/Utilities.h"
#include "common/ui/Prompts.h"
#include "platform/Numbers.h"

#include <QTreeWidgetItem>

namespace chat {
namespace {

enum Column { Nick, Expires };

void SetExpiry(QTreeWidgetItem& row, qint64 expiry)
{
    row.setText(Expires, expiry > 0 ? UnixToDate(expiry) : "Never");
    row.setData(Expires, Qt::UserRole, expiry > 0 ? expiry : kIgnoreForever);
}

/// A blank would end the nickname in the list file.
QString AskNickname(QWidget* parent, const Question& question)
{
    return AskText(parent, question).value_or(QString()).remove(u' ');
}

} // namespace

IgnoreEditor::IgnoreEditor(const IgnoreMap& list)
    : ListEditor(
        {"picIgnore", "lblIList", "Ignore List:", "lstIgnore", {"Nick Name", "Expires"}, "cmdIOK", "cmdICancel"})
{
    AddButton("cmdIAdd", "Add", [this] { Add(); });
    AddRowButton("cmdIEdit", "Edit", [this](QTreeWidgetItem& row) { Edit(row); });
    AddRowButton("cmdIChangeExp", "Add Expiration", [this](QTreeWidgetItem& row) { ChangeExpiration(row); });
    AddRemoveButton("cmdIRemove");

    for (const auto& [nick, expiry] : list) {
        if (!nick.isEmpty())
            SetExpiry(AddRow({nick}), expiry);
    }
}

IgnoreMap IgnoreEditor::SaveIgnoreList() const
{
    IgnoreMap list;
    for (const QTreeWidgetItem* row : Rows())
        list.Add(row->text(Nick), row->data(Expires, Qt::UserRole).toLongLong());
    return list;
}

void IgnoreEditor::Add()
{
    if (const QString nick = AskNickname(this, {"Enter Nickname:", "Add Ignore"}); !nick.isEmpty())
        SetExpiry(AddRow({nick}), kIgnoreForever);
}

void IgnoreEditor::Edit(QTreeWidgetItem& row)
{
    if (const QString nick = AskNickname(this, {"Edit Nickname:", "Edit Ignore", row.text(Nick)}); !nick.isEmpty())
        row.setText(Nick, nick);
}

void IgnoreEditor::ChangeExpiration(QTreeWidgetItem& row)
{
    const std::optional<QString> answer =
        AskText(this, {"Ignore expires in seconds(86400 = 1 day):", "Enter Expiration", "86400"});
    if (!answer)
        return;
    if (const std::optional<int> seconds = answer->isEmpty() ? 0 : ParseInteger(*answer))
        SetExpiry(row, DateToUnix(QDateTime::currentDateTime()) + *seconds);
}

} // namespace chat
