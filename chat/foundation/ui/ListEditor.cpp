#include "chat/foundation/ui/ListEditor.h"

#include "chat/foundation/ui/Layouts.h"
#include "common/ui/Controls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace chat {

ListEditor::ListEditor(const Design& design)
    : m_list(Named<QTreeWidget>(design.List))
    , m_buttons(new QVBoxLayout)
{
    setObjectName(design.Panel);
    m_list->setHeaderLabels(design.Columns);
    m_list->setRootIsDecorated(false);
    auto* label = Named<QLabel>(design.Label, design.Caption);
    label->setBuddy(m_list);

    auto* ok = Named<QPushButton>(design.Ok, "OK");
    auto* cancel = Named<QPushButton>(design.Cancel, "Cancel");
    connect(ok, &QPushButton::clicked, this, [this] { Finish(true); });
    connect(cancel, &QPushButton::clicked, this, [this] { Finish(false); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0, 1, 2);
    layout->addWidget(m_list, 1, 0);
    layout->addLayout(m_buttons, 1, 1, Qt::AlignTop);
    layout->addLayout(ButtonRow({ok}, {cancel}), 2, 0, 1, 2);
}

void ListEditor::Begin()
{
    m_edited = false;
    m_list->setFocus();
}

void ListEditor::AddButton(const QString& name, const QString& caption, std::function<void()> act)
{
    auto* button = Named<QPushButton>(name, caption);
    connect(button, &QPushButton::clicked, this, std::move(act));
    QWidget* previous = m_buttons->isEmpty() ? m_list : m_buttons->itemAt(m_buttons->count() - 1)->widget();
    m_buttons->addWidget(button);
    setTabOrder(previous, button);
}

void ListEditor::AddRowButton(const QString& name, const QString& caption, std::function<void(QTreeWidgetItem&)> act)
{
    AddButton(name, caption, [this, act = std::move(act)] { act(*m_list->selectedItems().first()); });
    auto* button = findChild<QPushButton*>(name);
    button->setEnabled(false);
    connect(m_list, &QTreeWidget::itemSelectionChanged, button,
            [this, button] { button->setEnabled(!m_list->selectedItems().isEmpty()); });
}

void ListEditor::AddRemoveButton(const QString& name)
{
    AddRowButton(name, "Remove", [](QTreeWidgetItem& row) { delete &row; });
}

QTreeWidgetItem& ListEditor::AddRow(const QStringList& cells)
{
    return *new QTreeWidgetItem(m_list, cells);
}

QList<const QTreeWidgetItem*> ListEditor::Rows() const
{
    QList<const QTreeWidgetItem*> rows;
    for (int index = 0; index < m_list->topLevelItemCount(); ++index)
        rows << m_list->topLevelItem(index);
    return rows;
}

void ListEditor::Finish(bool edited)
{
    m_edited = edited;
    emit Finished();
}

} // namespace chat
