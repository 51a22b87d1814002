#pragma once

#include <QObject>

class QSocketNotifier;

/// Tells, from the event loop, that the system has asked the program to end: SIGTERM, SIGINT or SIGHUP. While it
/// lives those signals no longer end the program at once; one that was ignored when it began stays ignored. One
/// at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    TerminationSignals();
    ~TerminationSignals() override;

signals:
    void Received();

private:
    void Take();

    int m_readEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
};
