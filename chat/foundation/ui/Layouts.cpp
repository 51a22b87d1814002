#include "chat/foundation/ui/Layouts.h"

#include "common/ui/Controls.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace chat {

void AddField(QFormLayout& form, const QString& labelName, const QString& caption, QWidget* field)
{
    auto* label = Named<QLabel>(labelName, caption);
    label->setBuddy(field);
    form.addRow(label, field);
}

QLineEdit* PasswordBox(const QString& name)
{
    auto* box = Named<QLineEdit>(name);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

QLayout* ButtonRow(const QList<QWidget*>& left, const QList<QWidget*>& right)
{
    auto* row = new QHBoxLayout;
    for (QWidget* button : left)
        row->addWidget(button);
    row->addStretch();
    for (QWidget* button : right)
        row->addWidget(button);
    return row;
}

QLayout* ButtonColumn(const QList<QWidget*>& buttons)
{
    auto* column = new QVBoxLayout;
    for (QWidget* button : buttons)
        column->addWidget(button);
    column->addStretch();
    return column;
}

} // namespace chat
