#pragma once

#include <QDialog>

class QListWidget;

/// The language picker. It is never translated, since it comes before any language.
class frmLanguage : public QDialog {
    Q_OBJECT

public:
    /// Languages count from 1.
    frmLanguage(const QStringList& names, int selected, QWidget* parent = nullptr);

    int Language() const;

private:
    QListWidget* lstLanguages;
};
