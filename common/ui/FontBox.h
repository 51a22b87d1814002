#pragma once

#include <QLineEdit>

/// Shows the description of a theme font. A click or the space bar opens the font chooser.
class FontBox : public QLineEdit {
    Q_OBJECT

public:
    explicit FontBox(QString chooserTitle, QWidget* parent = nullptr);

    void ShowFont(const QFont& font);

signals:
    void FontChosen(const QFont& font);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Choose();

    QString m_chooserTitle;
    QFont m_shown;
};
