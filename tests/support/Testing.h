#pragma once

// What every test includes.

#include "common/Record.h"
#include "platform/Result.h"

#include <QDialog>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <stdexcept>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const Record& record, std::ostream* out);
void PrintTo(const Result& result, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

/// Matches a QString that contains `part`.
MATCHER_P(HasText, part, "contains " + QString(part).toStdString())
{
    return arg.contains(part);
}

/// How many times longer than on a quiet machine a wait for a real program may take here: TAVRUNE_TEST_SLOWNESS,
/// or else the load per core when the test started, so that a crowded machine fails no test while a hang still does.
double Slowness();

/// A limit for a wait on real programs, stretched by the slowness.
std::chrono::milliseconds Patience(std::chrono::milliseconds limit);

/// Runs the event loop until the condition holds. The limit, stretched by the slowness, only ends a test that has
/// failed.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition,
                             std::chrono::seconds limit = std::chrono::seconds(30));

/// Waits as long as WaitUntil for the window manager to hand the window the input: a busy one is slow to.
[[nodiscard]] bool WaitUntilActive(QWidget* window);

/// While it lives no warning is logged, as a user's logging rules may have it.
struct NoWarningsLogged {
    NoWarningsLogged() { QLoggingCategory::setFilterRules("*.warning=false"); }
    ~NoWarningsLogged() { QLoggingCategory::setFilterRules({}); }
};

/// The control of that name; the test fails when there is none.
template <typename Control>
Control& Find(const QObject& parent, const QString& name)
{
    auto* control = parent.findChild<Control*>(name);
    if (!control)
        throw std::runtime_error("No control named " + name.toStdString());
    return *control;
}

/// The visible top-level windows, and the first of them that has this type.
QWidgetList VisibleWindows();

template <typename Window>
Window* VisibleWindow()
{
    for (QWidget* widget : VisibleWindows()) {
        if (auto* window = dynamic_cast<Window*>(widget))
            return window;
    }
    return nullptr;
}

/// Plays the user for dialogs that block: each step waits for its dialog, in the order given, and must close it.
class DialogScript {
public:
    DialogScript();
    /// Fails the test when a dialog never came.
    ~DialogScript();

    template <typename Dialog>
    DialogScript& On(std::function<void(Dialog&)> act)
    {
        m_steps.append([act = std::move(act)]() -> Action {
            Dialog* dialog = VisibleWindow<Dialog>();
            return dialog ? Action([act, dialog] { act(*dialog); }) : Action();
        });
        return *this;
    }

    DialogScript& Answer(QMessageBox::StandardButton button);
    /// Answers an input box; nothing cancels it.
    DialogScript& Type(const std::optional<QString>& text);

    bool Done() const { return m_steps.isEmpty(); }
    /// The texts of the message and input boxes answered so far.
    QStringList Texts() const { return m_texts; }

private:
    using Action = std::function<void()>;

    void Poll();

    QList<std::function<Action()>> m_steps;
    QStringList m_texts;
    QTimer m_timer;
};
