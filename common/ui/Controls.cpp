/*
 * Replaces the numeric text ids in a form with texts from the language table. TranslateForm visits
 * the actions and widgets, Translator picks the texts that each kind of control has, and Replace
 * alone decides whether a text changes. It records the id and the text given as a property of the
 * object, which lets a later run find the id after the number has gone from the caption.
 */
#include "common/ui/Controls.h"

#include "common/LanguageTable.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVariant>

namespace {

constexpr int kLongIdLength = 4;

class Translator {
public:
    explicit Translator(const LanguageTable& texts)
        : m_texts(texts)
    {
    }

    /// Hands the text for `current` to `set` when `current` is a text id, or is still the text that an earlier
    /// translation gave for one: so a second language replaces the first, but not a caption set since.
    template <typename Setter>
    void Replace(QObject& holder, const QByteArray& slot, const QString& current, const Setter& set,
                 int minimumLength = 1) const
    {
        const QByteArray key = "textId:" + slot;
        const QVariantList earlier = holder.property(key).toList();
        std::optional<int> id;
        // The record is tried first. A caption "2028" that became "OK" is stored as 2028 with
        // "OK", so the next run looks up 2028 again. Had the program set "Close" since, neither
        // branch would yield an id and the caption would stay.
        if (earlier.size() == 2 && earlier[1].toString() == current)
            id = earlier[0].toInt();
        else if (current.size() >= minimumLength)
            id = ParseInt16(current);
        if (!id)
            return;
        const QString text = m_texts.GetLangText(*id);
        set(text);
        holder.setProperty(key, QVariantList{*id, text});
    }

    void ReplaceProperty(QObject& object, const char* name, int minimumLength = 1) const
    {
        const auto set = [&](const QString& text) { object.setProperty(name, text); };
        Replace(object, name, object.property(name).toString(), set, minimumLength);
    }

    void TranslateCaption(QWidget& control) const
    {
        // Push buttons must be tested before QAbstractButton, their base class, or they would lose
        // the four-digit minimum. Check boxes and other buttons accept shorter ids.
        if (qobject_cast<QLabel*>(&control) || qobject_cast<QPushButton*>(&control))
            ReplaceProperty(control, "text", kLongIdLength);
        else if (qobject_cast<QAbstractButton*>(&control))
            ReplaceProperty(control, "text");
        else if (qobject_cast<QGroupBox*>(&control))
            ReplaceProperty(control, "title");
        else if (auto* tabs = qobject_cast<QTabBar*>(&control))
            TranslateTabs(*tabs);
        else if (auto* list = qobject_cast<QTreeWidget*>(&control))
            TranslateHeader(*list);
    }

private:
    void TranslateTabs(QTabBar& tabs) const
    {
        for (int tab = 0; tab < tabs.count(); ++tab) {
            const QByteArray number = QByteArray::number(tab);
            Replace(tabs, "tab" + number, tabs.tabText(tab), [&](const QString& text) { tabs.setTabText(tab, text); });
            Replace(tabs, "tip" + number, tabs.tabToolTip(tab),
                    [&](const QString& text) { tabs.setTabToolTip(tab, text); });
        }
    }

    void TranslateHeader(QTreeWidget& list) const
    {
        QTreeWidgetItem& header = *list.headerItem();
        // Qt numbers the columns that have no header of their own.
        for (int column = 0; column < header.columnCount(); ++column) {
            const auto set = [&](const QString& text) { header.setText(column, text); };
            // The record is kept on the list because a header item is not a QObject and has no
            // properties. The minimum length leaves Qt's own "2" alone, while "5053" is taken for
            // an id.
            Replace(list, "column" + QByteArray::number(column), header.text(column), set, kLongIdLength);
        }
    }

    const LanguageTable& m_texts;
};

} // namespace

void TranslateForm(QWidget& form, const LanguageTable& texts)
{
    const Translator translator(texts);
    translator.ReplaceProperty(form, "windowTitle");
    for (QAction* action : form.findChildren<QAction*>()) {
        // The text goes first because an action without a tool tip of its own reports its text as
        // one. By now that is translated, so it is not taken for an id and fixed as a separate
        // tip.
        translator.ReplaceProperty(*action, "text", kLongIdLength);
        translator.ReplaceProperty(*action, "toolTip", kLongIdLength);
    }
    // The search covers all levels below the form, including the tab bar inside a tab widget, but
    // not the form itself, which is therefore added.
    for (QWidget* control : form.findChildren<QWidget*>() + QWidgetList{&form}) {
        translator.TranslateCaption(*control);
        translator.ReplaceProperty(*control, "toolTip");
        translator.ReplaceProperty(*control, "accessibleName");
    }
}

QString LiteralCaption(QString text)
{
    // "R&D" becomes "R&&D", which is displayed as "R&D".
    return text.replace("&", "&&");
}
