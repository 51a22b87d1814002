/*
 * Queues reports and shows them one at a time without blocking. ShowFirst is the one gate: it runs
 * after a report is added, after a box is gone and after an awaited dialog has closed, and does
 * nothing while a box or such a dialog is still there. A report stays first in the list until its
 * box is destroyed.
 */
#include "game/foundation/ui/ReportBoxes.h"

#include "common/ui/Prompts.h"
#include "game/foundation/ErrorReporter.h"
#include "game/foundation/ui/FormLayout.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>

namespace game {

ReportBoxes::ReportBoxes(ErrorReporter& errors)
    : QObject(&errors)
{
    connect(&errors, &ErrorReporter::Reported, this, &ReportBoxes::Add);
}

void ReportBoxes::Add(const QString& report)
{
    // The report on the screen is still in the list, so a repeat of it is dropped as well.
    if (std::ranges::any_of(m_reports, [&](const Report& waiting) { return waiting.Text == report; }))
        return;
    m_reports.append({report, QApplication::activeModalWidget()});
    // Later, so that a window which is opening or closing has done so.
    QTimer::singleShot(0, this, &ReportBoxes::ShowFirst);
}

void ReportBoxes::ShowFirst()
{
    if (m_box || m_awaited || m_reports.isEmpty())
        return;
    QWidget* dialog = QApplication::activeModalWidget();
    // If the report's own dialog has been deleted, its pointer is null, and whichever dialog is
    // open now is waited for.
    if (dialog && dialog != m_reports.first().Dialog)
        return Await(*dialog);

    m_box = OpenAlert({m_reports.first().Text, {}, QMessageBox::Warning});
    SetTopMost(*m_box, true);
    // Queued, so that the next box opens from the event loop and not amid the destruction of the
    // last.
    connect(
        m_box, &QObject::destroyed, this,
        [this] {
            m_reports.removeFirst();
            ShowFirst();
        },
        Qt::QueuedConnection);
}

// The dialog is closed when it is hidden, which it may be without being deleted.
void ReportBoxes::Await(QWidget& dialog)
{
    m_awaited = &dialog;
    dialog.installEventFilter(this);
    connect(&dialog, &QObject::destroyed, this, &ReportBoxes::ShowFirst, Qt::QueuedConnection);
}

bool ReportBoxes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_awaited && event->type() == QEvent::Hide) {
        m_awaited->removeEventFilter(this);
        // Otherwise the later deletion of the dialog would call ShowFirst once more.
        disconnect(m_awaited, nullptr, this, nullptr);
        m_awaited.clear();
        QTimer::singleShot(0, this, &ReportBoxes::ShowFirst);
    }
    return false;
}

} // namespace game
