#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>

namespace game {

class ErrorReporter;

/// Shows a reporter's reports in boxes, one after the other, each on its own: a box that belonged to a dialog would
/// close with it, and one beside a box that the user's action opened next would be taken for a part of it. It never
/// waits: a report may come from a timer or a peer's record.
class ReportBoxes : public QObject {
public:
    /// The reporter owns it.
    explicit ReportBoxes(ErrorReporter& errors);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Report {
        QString Text;
        /// The dialog that was open when it came, over which its box may go.
        QPointer<QWidget> Dialog;
    };

    void Add(const QString& report);
    void ShowFirst();
    void Await(QWidget& dialog);

    /// The first is on the screen, or waits for a dialog that opened after it.
    QList<Report> m_reports;
    QPointer<QMessageBox> m_box;
    QPointer<QWidget> m_awaited;
};

} // namespace game
