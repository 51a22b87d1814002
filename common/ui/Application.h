#pragma once

#include <QApplication>

/// The application object of both programs, with their style and fonts.
class Application : public QApplication {
public:
    /// Qt is shown none of the arguments, since it would take `-name` and others for its own.
    Application(char** argv, const QString& name);

    /// The arguments after the program's name.
    QStringList Arguments() const { return m_arguments; }

private:
    QStringList m_arguments;
};
