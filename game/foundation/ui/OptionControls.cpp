/*
 * Makes controls that start with the current value of an option, and keeps for each a small
 * function that reads the control back. Nothing that the user changes reaches the options until
 * Save runs these functions, in the order in which they were bound. They hold plain pointers to
 * the controls, so Save must run while the controls still exist.
 */
#include "game/foundation/ui/OptionControls.h"

#include "common/ui/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace game {
namespace {

constexpr int kTextBrowse = 20000;

} // namespace

OptionControls::OptionControls(Startup& startup)
    : m_startup(startup)
{
}

QCheckBox* OptionControls::Switch(const QString& name, bool GameOptions::*option, int captionId, int toolTipId)
{
    auto* box = Captioned<QCheckBox>(name, captionId);
    // The id goes in as digits, to be exchanged for the text when the form is translated; 0 means
    // no tip.
    if (toolTipId != 0)
        box->setToolTip(QString::number(toolTipId));
    box->setChecked(m_startup.Options.*option);
    Bind(option, [box] { return box->isChecked(); });
    return box;
}

QLineEdit* OptionControls::TextBox(const QString& name, QString GameOptions::*option)
{
    auto* box = Named<QLineEdit>(name, m_startup.Options.*option);
    Bind(option, [box] { return box->text(); });
    return box;
}

void OptionControls::Save() const
{
    for (const auto& save : m_savers)
        save();
}

void OptionControls::AddPathRow(QGridLayout& grid, int labelId, QLineEdit* box, const QString& buttonName, Picker pick)
{
    auto* label = new QLabel(QString::number(labelId));
    label->setBuddy(box);

    auto* button = Named<QToolButton>(buttonName);
    button->setText("...");
    button->setToolTip(QString::number(kTextBrowse));
    button->setAccessibleName(button->toolTip());
    // With `box` as the context the connection ends when the box is deleted, so the captured
    // pointer is not used after that.
    QObject::connect(button, &QToolButton::clicked, box, [box, pick = std::move(pick)] {
        if (const QString path = pick(box->text()); !path.isEmpty())
            box->setText(path);
    });

    // An empty grid claims to have one row.
    const int row = grid.count() == 0 ? 0 : grid.rowCount();
    grid.addWidget(label, row, 0);
    grid.addWidget(box, row, 1);
    grid.addWidget(button, row, 2);
}

} // namespace game
