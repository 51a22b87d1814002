#pragma once

#include <QObject>

class QSocketNotifier;

/// Tells, from the event loop, that the system has asked the program to end: SIGTERM, SIGINT or SIGHUP. From its
/// making to its end those signals no longer end the program at once; one that was ignored when it began stays
/// ignored. One at a time.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    TerminationSignals();
    /// Those that come now are ignored: the program is ending already, and one would only cut that short.
    ~TerminationSignals() override;

    /// From here on the first signal, also one that came before, is told; those after it change nothing.
    void Listen();

signals:
    void Received();

private:
    void Take();

    int m_readEnd = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_told = false;
};
