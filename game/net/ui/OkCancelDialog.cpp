/*
 * Builds a dialog in steps: the constructor makes the two buttons and an empty form, the derived
 * class adds its rows, and Finish joins both in one layout. Captions and accessible names start
 * out as text ids in digits, and PrepareForm runs last, when all the controls are in place.
 */
#include "game/net/ui/OkCancelDialog.h"

#include "common/ui/Controls.h"
#include "game/foundation/ui/Theming.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace game {
namespace {

constexpr int kFieldWidth = 220;
constexpr int kGapAboveButtons = 8;

} // namespace

OkCancelDialog::OkCancelDialog(const QString& name, const TextIds& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , cmdOK(Captioned<QPushButton>("cmdOK", texts.Ok))
    , cmdCancel(Captioned<QPushButton>("cmdCancel", texts.Cancel))
    , m_form(new QFormLayout)
{
    // The form has no parent yet; adding it to the column in Finish hands it and its widgets to
    // the dialog.
    setObjectName(name);
    setWindowTitle(QString::number(texts.Title));
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* OkCancelDialog::PasswordBox(const QString& name)
{
    auto* box = Named<QLineEdit>(name);
    box->setEchoMode(QLineEdit::Password);
    return box;
}

void OkCancelDialog::AddRow(const QString& labelName, int textId, QWidget* field)
{
    auto* label = Captioned<QLabel>(labelName, textId);
    field->setAccessibleName(QString::number(textId));
    field->setMinimumWidth(kFieldWidth);
    m_form->addRow(label, field);
}

void OkCancelDialog::AddRow(QWidget* control)
{
    m_form->addRow(control);
}

void OkCancelDialog::AddNote(const QString& name, int textId)
{
    auto* note = Captioned<QLabel>(name, textId);
    note->setWordWrap(true);
    m_form->addRow(note);
}

void OkCancelDialog::Finish(const Startup& startup)
{
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);

    auto* column = new QVBoxLayout(this);
    // Holds the dialog at its size hint, so the user cannot resize it, and it follows its
    // contents.
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addLayout(m_form);
    column->addSpacing(kGapAboveButtons);
    column->addLayout(buttons);
    PrepareForm(*this, startup);
}

void OkCancelDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would press the default button on Enter, so that key is kept from it. OK is clicked
    // here only while no widget in the dialog has the focus.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        QDialog::keyPressEvent(event);
    else if (!focusWidget())
        cmdOK->click();
}

} // namespace game
