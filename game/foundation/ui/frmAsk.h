#pragma once

#include <QDialog>

namespace game {

class Startup;

/// A question with one button for each answer.
class frmAsk : public QDialog {
    Q_OBJECT

public:
    /// Waits for the answer: its position among the ";"-separated `answers`, from 1, or -1 when the box was just
    /// closed.
    static int Init(const Startup& startup, const QString& title, const QString& question, const QString& answers,
                    QWidget* owner);

private:
    frmAsk(const Startup& startup, const QString& title, const QString& question, const QStringList& answers,
           QWidget* owner);
};

} // namespace game
