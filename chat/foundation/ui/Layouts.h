#pragma once

#include <QList>
#include <QString>

class QDialog;
class QFormLayout;
class QLayout;
class QLineEdit;
class QWidget;

// The pieces from which the dialogs are laid out.

namespace chat {

constexpr int kCancelText = 2027;
constexpr int kGapAboveButtons = 6;

/// Adds a field with a named label.
void AddField(QFormLayout& form, const QString& labelName, const QString& caption, QWidget* field);
void AddField(QFormLayout& form, const QString& labelName, int textId, QWidget* field);

/// A text box that hides what is typed.
QLineEdit* PasswordBox(const QString& name);

/// Buttons side by side, some at the left edge and some at the right.
QLayout* ButtonRow(const QList<QWidget*>& left, const QList<QWidget*>& right);
/// Buttons one below the other, from the top.
QLayout* ButtonColumn(const QList<QWidget*>& buttons);

/// Makes a dialog of fixed size out of its fields and the buttons `cmdOK` and `cmdCancel`, still to be translated.
void LayOutOkCancelDialog(QDialog& dialog, QLayout* fields);

} // namespace chat
