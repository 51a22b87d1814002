/*
 * Shows the language names in a list and is accepted by the button or a double click, after which
 * the caller reads Language(). Rows count from 0 and languages from 1, so the constructor
 * subtracts one and Language() adds it back.
 */
#include "common/ui/frmLanguage.h"

#include "common/ui/Controls.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmLanguage::frmLanguage(const QStringList& names, int selected, QWidget* parent)
    : QDialog(parent)
    , lstLanguages(Named<QListWidget>("lstLanguages"))
{
    setObjectName("frmLanguage");
    setWindowTitle("Languages:");

    auto* lblLanguage = Named<QLabel>("lblLanguage", "Choose Language:");
    lblLanguage->setBuddy(lstLanguages);
    lstLanguages->addItems(names);
    // Language 3 selects row 2; a number outside the list selects the first row.
    lstLanguages->setCurrentRow(selected >= 1 && selected <= names.size() ? selected - 1 : 0);
    auto* cmdOK = Named<QPushButton>("cmdOK", "Ok");
    cmdOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblLanguage);
    layout->addWidget(lstLanguages);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    resize(260, 180);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstLanguages, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

int frmLanguage::Language() const
{
    return lstLanguages->currentRow() + 1;
}
