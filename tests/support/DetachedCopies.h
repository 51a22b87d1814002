#pragma once

#include <QProcess>

/// The running copies of a program in a test's private folder. They are started detached, also by one another, so
/// only their file tells them apart. They are ended with this object, or with the test process if that dies first.
class DetachedCopies {
public:
    explicit DetachedCopies(const QString& program);
    ~DetachedCopies();

    int Count() const;
    /// Their process ids.
    QList<qint64> Ids() const;

private:
    QString m_program;
    QProcess m_watchdog;
};
