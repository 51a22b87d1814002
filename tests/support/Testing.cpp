/*
 * Prints Qt and project values readably in failures, waits on the event loop, and plays the user
 * in blocking dialogs. WaitUntil is the common wait: its limit passes through Patience, which
 * multiplies it by Slowness. A DialogScript holds its steps in a list that a timer polls, so it
 * goes on working inside the nested event loop of a dialog that blocks the test.
 */
#include "tests/support/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace std::chrono_literals;

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const Record& record, std::ostream* out)
{
    *out << record.ToText();
}

void PrintTo(const Result& result, std::ostream* out)
{
    *out << (result ? QString("success") : result.Error());
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

double Slowness()
{
    // Worked out on the first call and then kept, so that all waits of one process stretch alike.
    // A number in the variable wins over the load, but is held between 1 and 8; text that is no
    // number counts as not given.
    static const double slowness = [] {
        constexpr double kMost = 8;
        bool given = false;
        const double set = qEnvironmentVariable("TAVRUNE_TEST_SLOWNESS").toDouble(&given);
        if (given)
            return std::clamp(set, 1.0, kMost);
        // The larger of the last minute's and five minutes' loads: one lags a rise, the other a fall.
        QFile averages("/proc/loadavg");
        const QList<QByteArray> loads =
            averages.open(QIODevice::ReadOnly) ? averages.readLine().split(' ') : QList<QByteArray>();
        // Where the averages cannot be read, limits stay as they are.
        if (loads.size() < 2)
            return 1.0;
        const double load = std::max(loads[0].toDouble(), loads[1].toDouble());
        // A load of 12 on 4 cores gives 3, and a load of 2 gives 0.5, which is raised to 1. The
        // core count may be reported as 0, hence the inner max.
        return std::clamp(load / std::max(1U, std::thread::hardware_concurrency()), 1.0, kMost);
    }();
    return slowness;
}

std::chrono::milliseconds Patience(std::chrono::milliseconds limit)
{
    return std::chrono::milliseconds(std::llround(double(limit.count()) * Slowness()));
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    // Wakes the loop for conditions that no event announces, such as a file appearing.
    QTimer heartbeat;
    heartbeat.start(5ms);
    // The condition is tested before the deadline, so one that came true during the last round of
    // events still counts.
    for (const QDeadlineTimer deadline(Patience(limit)); !condition();) {
        if (deadline.hasExpired())
            return false;
        // This blocks until an event comes; the heartbeat bounds that to about 5 ms, so that the
        // deadline is looked at even when nothing happens.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents alone leaves deleteLater objects alive, and a condition that waits for one
        // to vanish would never hold.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool WaitUntilActive(QWidget* window)
{
    return window && WaitUntil([window] { return window->isActiveWindow(); });
}

QWidgetList VisibleWindows()
{
    QWidgetList windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
    return windows;
}

DialogScript::DialogScript()
{
    m_timer.callOnTimeout([this] { Poll(); });
    m_timer.start(2ms);
}

DialogScript::~DialogScript()
{
    EXPECT_TRUE(Done()) << m_steps.size() << " expected dialogs never came";
}

DialogScript& DialogScript::Answer(QMessageBox::StandardButton button)
{
    return On<QMessageBox>([this, button](QMessageBox& box) {
        m_texts << box.text();
        if (QAbstractButton* choice = box.button(button))
            return choice->click();
        // Rejecting the box lets the blocked caller return, so the test fails instead of hanging.
        ADD_FAILURE() << "The box lacks the expected button: " << box.text();
        box.reject();
    });
}

DialogScript& DialogScript::Type(const std::optional<QString>& text)
{
    return On<QInputDialog>([this, text](QInputDialog& input) {
        m_texts << input.labelText();
        input.setTextValue(text.value_or(QString()));
        input.done(text ? QDialog::Accepted : QDialog::Rejected);
    });
}

void DialogScript::Poll()
{
    // A step gives an empty action while its dialog is not visible. It then stays first, and the
    // steps behind it wait even if their own dialogs are already open.
    const Action action = m_steps.isEmpty() ? Action() : m_steps.first()();
    if (!action)
        return;
    // Removed before the action runs: if the action opens another dialog, the next step must be
    // the one to meet it.
    m_steps.removeFirst();
    // Outside the timer's own event, which would not come again while the action waits in a further dialog.
    QMetaObject::invokeMethod(&m_timer, action, Qt::QueuedConnection);
}
