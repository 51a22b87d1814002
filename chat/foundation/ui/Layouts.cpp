#include "chat/foundation/ui/Layouts.h"

#include "common/ui/Controls.h"

#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace chat {

void AddField(QFormLayout& form, const QString& labelName, const QString& caption, QWidget* field)
{
    auto* label = Named<QLabel>(labelName, caption);
    label->setBuddy(field);
    form.addRow(label, field);
}

void AddField(QFormLayout& form, const QString& labelName, int textId, QWidget* field)
{
    AddField(form, labelName, QString::number(textId), field);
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

void LayOutOkCancelDialog(QDialog& dialog, QLayout* fields)
{
    constexpr int kOkText = 2028;
    auto* cmdOK = Captioned<QPushButton>("cmdOK", kOkText);
    auto* cmdCancel = Captioned<QPushButton>("cmdCancel", kCancelText);
    QObject::connect(cmdOK, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cmdCancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(&dialog);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields);
    layout->addSpacing(kGapAboveButtons);
    layout->addLayout(ButtonRow({}, {cmdOK, cmdCancel}));
    cmdOK->setDefault(true);
}

} // namespace chat
