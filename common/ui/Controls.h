#pragma once

#include <QString>

#include <utility>

class LanguageTable;
class QWidget;

/// A new control with its name. A layout or a parent among the arguments takes it over.
template <typename Control, typename... Arguments>
Control* Named(const QString& name, Arguments&&... arguments)
{
    auto* control = new Control(std::forward<Arguments>(arguments)...);
    control->setObjectName(name);
    return control;
}

/// A named label, button, group box, menu or action whose caption is a text id until TranslateForm has run.
template <typename Control, typename... Arguments>
Control* Captioned(const QString& name, int textId, Arguments&&... arguments)
{
    return Named<Control>(name, QString::number(textId), std::forward<Arguments>(arguments)...);
}

/// Replaces the text ids in a window's title and in its captions, tabs, column headers, tool tips and accessible
/// names. Labels, push buttons and menus keep numbers of fewer than four digits, which are counters. Run again, it
/// puts the texts of the language now loaded in place of those that an earlier run gave.
void TranslateForm(QWidget& form, const LanguageTable& texts);

/// A name as the caption of a menu item or button, where a single '&' would mark an access key.
QString LiteralCaption(QString text);
