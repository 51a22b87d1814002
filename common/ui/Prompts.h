#pragma once

#include <QMessageBox>

#include <functional>
#include <optional>

// Message and input boxes that show their text as it is, never as HTML. An empty title is the program's name.

struct Message {
    QString Text;
    QString Title = {};
    QMessageBox::Icon Icon = QMessageBox::Information;
    QMessageBox::StandardButtons Buttons = QMessageBox::Ok;
    QMessageBox::StandardButton Default = QMessageBox::NoButton;
};

/// Waits for the answer. Only for what the user has just asked for: records keep arriving meanwhile.
QMessageBox::StandardButton ShowMessage(QWidget* parent, const Message& message);
/// Waits for Yes or No.
bool Confirm(QWidget* parent, const QString& question, const QString& title = {});

/// Returns at once and blocks no window: for what a peer or a timer raises. The box deletes itself.
QMessageBox* OpenMessage(QWidget* parent, const Message& message,
                         std::function<void(QMessageBox::StandardButton)> answered = {});
/// Returns at once too, but no other window takes input until it is answered, and no window's closing takes it along.
QMessageBox* OpenAlert(const Message& message);

struct Question {
    QString Text;
    QString Title = {};
    QString Default = {};
    bool Secret = false;
    /// False while the user types in another window: the box then opens without taking the keys, until it is clicked.
    bool TakesKeys = true;
};

/// Waits for a line of text; nothing when cancelled.
std::optional<QString> AskText(QWidget* parent, const Question& question);
/// The same without waiting.
QDialog* OpenAskText(QWidget* parent, const Question& question,
                     std::function<void(const std::optional<QString>&)> answered);
