#include "tests/support/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QTest>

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

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    // Wakes the loop for conditions that no event announces, such as a file appearing.
    QTimer heartbeat;
    heartbeat.start(5ms);
    for (const QDeadlineTimer deadline(limit); !condition();) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
    const Action action = m_steps.isEmpty() ? Action() : m_steps.first()();
    if (!action)
        return;
    m_steps.removeFirst();
    // Outside the timer's own event, which would not come again while the action waits in a further dialog.
    QMetaObject::invokeMethod(&m_timer, action, Qt::QueuedConnection);
}
