#include "game/foundation/ui/ReportBoxes.h"

#include "common/ui/Prompts.h"
#include "game/foundation/ErrorReporter.h"
#include "game/foundation/ui/FormLayout.h"

#include <QApplication>

namespace game {

// The connections are queued, so that a window which is opening or closing has done so before a box picks its parent.
ReportBoxes::ReportBoxes(ErrorReporter& errors)
    : QObject(&errors)
{
    connect(&errors, &ErrorReporter::Reported, this, &ReportBoxes::Add, Qt::QueuedConnection);
}

void ReportBoxes::Add(const QString& report)
{
    if (m_reports.contains(report))
        return;
    m_reports.append(report);
    if (m_reports.size() == 1)
        ShowFirst();
}

void ReportBoxes::ShowFirst()
{
    QWidget* modal = QApplication::activeModalWidget();
    QMessageBox* box =
        OpenMessage(modal ? modal : QApplication::activeWindow(), {m_reports.first(), {}, QMessageBox::Warning});
    if (!box->parent())
        SetTopMost(*box, true);

    // A box goes when it is answered, and also with its parent.
    const auto showNext = [this] {
        m_reports.removeFirst();
        if (!m_reports.isEmpty())
            ShowFirst();
    };
    connect(box, &QObject::destroyed, this, showNext, Qt::QueuedConnection);
}

} // namespace game
