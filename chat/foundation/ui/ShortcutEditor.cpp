#include "chat/foundation/ui/ShortcutEditor.h"

#include "common/ui/Prompts.h"

#include <QTreeWidgetItem>

namespace chat {
namespace {

enum Column { Name, Definition };

constexpr auto kDefinitionTitle = "Original IRC Command";
constexpr auto kAddPrompt = "Enter Original IRC command: \n"
                            "Use $# where # is a number to represent command parameters, $? to prompt for a value\n"
                            "Example : /Join #$? will ask your for the channel name to join";
constexpr auto kEditPrompt =
    "Edit Original IRC command: \n"
    "Use $# where # is a number to represent command parameters, $? to prompt for a value, <C> for channel\n"
    "Example : /Mode <C> +b$1 will ban someone on your current channel\n"
    "Do NOT include $'s or <C>'s for nested Shortcut commands";

} // namespace

ShortcutEditor::ShortcutEditor(const ShortcutMap& shortcuts)
    : ListEditor({"PicCmdSC",
                  "Label4",
                  "Command Short Cut List:",
                  "lstCMDSC",
                  {"ShortCut", "Original Command(s)"},
                  "CmdSCOK",
                  "CMDSCCancel"})
{
    AddButton("cmdSCAdd", "Add", [this] { Add(); });
    AddRowButton("CmdSCEdit", "Edit", [this](QTreeWidgetItem& row) { Edit(row); });
    AddRemoveButton("CmdSCRemove");

    for (const auto& [name, definition] : shortcuts) {
        if (!name.isEmpty())
            AddRow({u'/' + name, definition});
    }
}

ShortcutMap ShortcutEditor::SaveCommandShortcuts() const
{
    ShortcutMap shortcuts;
    for (const QTreeWidgetItem* row : Rows())
        shortcuts.Add(row->text(Name).remove(u'/'), row->text(Definition));
    return shortcuts;
}

void ShortcutEditor::Add()
{
    const QStringList cells = AskCells({kAddPrompt, kDefinitionTitle}, {"Enter Shortcut for the command:"});
    if (!cells.isEmpty())
        AddRow(cells);
}

void ShortcutEditor::Edit(QTreeWidgetItem& row)
{
    const QStringList cells = AskCells({kEditPrompt, kDefinitionTitle, row.text(Definition)},
                                       {"Edit Shortcut for the command:", "Edit Shortcut", row.text(Name)});
    for (int column = 0; column < cells.size(); ++column)
        row.setText(column, cells[column]);
}

QStringList ShortcutEditor::AskCells(const Question& definition, const Question& name)
{
    const QString definitionText = AskText(this, definition).value_or(QString());
    const QString nameText = AskText(this, name).value_or(QString());
    if (definitionText.isEmpty() || nameText.isEmpty())
        return {};
    return {nameText.toUpper(), definitionText};
}

} // namespace chat
