#include "common/ui/Controls.h"

#include "common/LanguageTable.h"
#include "platform/Numbers.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

namespace {

constexpr int kLongIdLength = 4;

class Translator {
public:
    explicit Translator(const LanguageTable& texts)
        : m_texts(texts)
    {
    }

    /// Hands the text for `current` to `set` when `current` is a text id.
    template <typename Setter>
    void Replace(const QString& current, const Setter& set, int minimumLength = 1) const
    {
        const std::optional<int> id = ParseInt16(current);
        if (id && current.size() >= minimumLength)
            set(m_texts.GetLangText(*id));
    }

    void ReplaceProperty(QObject& object, const char* name, int minimumLength = 1) const
    {
        const auto set = [&](const QString& text) { object.setProperty(name, text); };
        Replace(object.property(name).toString(), set, minimumLength);
    }

    void TranslateCaption(QWidget& control) const
    {
        if (qobject_cast<QLabel*>(&control) || qobject_cast<QPushButton*>(&control))
            ReplaceProperty(control, "text", kLongIdLength);
        else if (qobject_cast<QAbstractButton*>(&control))
            ReplaceProperty(control, "text");
        else if (qobject_cast<QGroupBox*>(&control))
            ReplaceProperty(control, "title");
        else if (auto* tabs = qobject_cast<QTabBar*>(&control))
            TranslateTabs(*tabs);
        else if (auto* list = qobject_cast<QTreeWidget*>(&control))
            TranslateHeader(*list->headerItem());
    }

private:
    void TranslateTabs(QTabBar& tabs) const
    {
        for (int tab = 0; tab < tabs.count(); ++tab) {
            Replace(tabs.tabText(tab), [&](const QString& text) { tabs.setTabText(tab, text); });
            Replace(tabs.tabToolTip(tab), [&](const QString& text) { tabs.setTabToolTip(tab, text); });
        }
    }

    void TranslateHeader(QTreeWidgetItem& header) const
    {
        // Qt numbers the columns that have no header of their own.
        for (int column = 0; column < header.columnCount(); ++column) {
            const auto set = [&](const QString& text) { header.setText(column, text); };
            Replace(header.text(column), set, kLongIdLength);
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
        translator.ReplaceProperty(*action, "text", kLongIdLength);
        translator.ReplaceProperty(*action, "toolTip", kLongIdLength);
    }
    for (QWidget* control : form.findChildren<QWidget*>() + QWidgetList{&form}) {
        translator.TranslateCaption(*control);
        translator.ReplaceProperty(*control, "toolTip");
        translator.ReplaceProperty(*control, "accessibleName");
    }
}

QString LiteralCaption(QString text)
{
    return text.replace("&", "&&");
}
