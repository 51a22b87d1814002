/*
 * Builds a dialog from top to bottom: heading, description, a grid of links between two rules,
 * disclaimer and OK button. The link targets come from an ini file in the program folder, and a
 * link without a target is left out. The title, version and disclaimer texts are looked up at
 * once, while most link captions and the OK caption start as text ids that a later TranslateForm
 * run replaces.
 */
#include "common/ui/AboutBox.h"

#include "common/LanguageTable.h"
#include "common/Product.h"
#include "common/ui/Controls.h"
#include "platform/Paths.h"
#include "platform/Shell.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QStyleOption>
#include <QUrl>

namespace {

constexpr int kIconSize = 56;
constexpr int kTextWidth = 440;
constexpr int kLinkColumns = 3;

constexpr int kAboutText = 5074;
constexpr int kVersionText = 5057;
constexpr int kDisclaimerText = 5058;
constexpr int kOkText = 2028;

constexpr auto kCredit = "The Tavrune team";

/// The addresses behind the links, by the names that they have in db/Links.ini. Any may be empty.
class Addresses {
public:
    explicit Addresses(const ProgramFolder& folder)
        : m_file(folder.File("db/Links.ini"), QSettings::IniFormat)
    {
    }

    // QSettings splits an unquoted ini value at its commas, so "a,b" arrives as a list of two, and
    // joining restores it. A missing name gives an empty string.
    QString operator[](const char* name) const { return m_file.value(name).toStringList().join(u','); }

private:
    QSettings m_file;
};

/// Plain text that opens its target when clicked, so that it is translated and themed like any label.
class LinkLabel : public QLabel {
public:
    LinkLabel(const QString& caption, QString target)
        : QLabel(caption)
        , m_target(std::move(target))
    {
        setCursor(Qt::PointingHandCursor);
        // A QLabel takes no focus by default, and without it keyPressEvent would get no keys.
        setFocusPolicy(Qt::TabFocus);
        // The label stays as large as its text, so that a click in the free space of its layout
        // cell does not open the target.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void mouseReleaseEvent(QMouseEvent*) override { Open(); }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Return is used up here and does not reach the dialog, where it would press the default
        // button and close the box. Other keys go on to the base class, so Escape still works.
        if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return)
            Open();
        else
            QLabel::keyPressEvent(event);
    }

    // Replaces QLabel's painting altogether. The font and palette are read at each paint, so a
    // theme applied later takes effect, and markup in the text would show as typed.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QFont underlined = font();
        underlined.setUnderline(true);
        painter.setFont(underlined);
        // On a theme's background only the theme's text colour is sure to be legible.
        painter.setPen(palette().color(autoFillBackground() ? QPalette::WindowText : QPalette::Link));
        painter.drawText(rect(), Qt::AlignVCenter, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    void Open() const { (void)OpenWithShell(m_target); }

    QString m_target;
};

QLabel* Paragraph(const QString& name, QString text)
{
    // Texts with CR LF line ends keep only the LF.
    auto* label = Named<QLabel>(name, text.remove(u'\r'));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // A wrapped label has a definite height only once its width is known, and the dialog takes its
    // fixed size from these heights.
    label->setFixedWidth(kTextWidth);
    return label;
}

QFrame* Line()
{
    auto* line = Named<QFrame>("Line1");
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

QLayout* Heading(const AboutBox::Contents& contents, const LanguageTable& texts, const QString& webSite)
{
    auto* picIcon = Named<QLabel>("picIcon");
    picIcon->setPixmap(contents.Icon.pixmap(kIconSize));
    picIcon->setAccessibleName(contents.Title);

    // Markup keeps the title large whichever font a theme gives to labels.
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(Named<QLabel>("lblTitle", "<h1>" + contents.Title.toHtmlEscaped() + "</h1>"));
    names->addWidget(Named<QLabel>("lblVersion", texts.GetLangText(kVersionText) + u' ' + contents.Version));
    names->addWidget(webSite.isEmpty() ? Named<QLabel>("lblBy", kCredit) : Named<LinkLabel>("lblBy", kCredit, webSite));

    auto* heading = new QHBoxLayout;
    heading->setSpacing(14);
    heading->addWidget(picIcon);
    heading->addLayout(names);
    heading->addStretch();
    return heading;
}

QLayout* Links(const QString& version, const ProgramFolder& folder, const Addresses& addresses)
{
    auto* grid = new QGridLayout;
    const auto add = [grid](const char* name, const QString& caption, const QString& target) {
        if (target.isEmpty())
            return;
        // The count of links already added gives the next cell, so omitted links leave no gap.
        // With three in place, the fourth goes to row 1, column 0.
        const int place = grid->count();
        grid->addWidget(Named<LinkLabel>(name, caption, target), place / kLinkColumns, place % kLinkColumns,
                        Qt::AlignLeft);
    };
    const QString mail = addresses["Mail"];
    add("lblReadMe", "5053", folder.File("tavrune.htm"));
    add("lblChat", "5048", addresses["Chat"]);
    add("lblForum", "5049", addresses["Forum"]);
    add("lblCheckVersion", "5052", addresses["Download"]);
    add("lblSourceCode", "5050", addresses["SourceCode"]);
    // An empty address is passed on as it is, so that the link is dropped; with "mailto:" in front
    // it would no longer be empty.
    add("lblMailMe", "5051", mail.isEmpty() ? mail : "mailto:" + mail + "?subject=" + kGameProgram + "%20" + version);
    // The caption is the host name, which is not a number, so TranslateForm leaves it alone.
    add("lblTavruneCom", QUrl(addresses["WebSite"]).host(), addresses["WebSite"]);
    add("lblProjectHost", QUrl(addresses["Project"]).host(), addresses["Project"]);
    return grid;
}

} // namespace

AboutBox::AboutBox(const Contents& contents, const LanguageTable& texts, const ProgramFolder& folder, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("frmAbout");
    // TranslateForm recognises an id only when it is the whole caption, so a title joined from two
    // parts has to be looked up here. Heading does the same for the version.
    setWindowTitle(texts.GetLangText(kAboutText) + u' ' + contents.Title);

    auto* cmdOK = Captioned<QPushButton>("cmdOK", kOkText);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    const Addresses addresses(folder);
    auto* layout = new QVBoxLayout(this);
    // The dialog follows its size hint, so it adapts when translation or a theme changes the size
    // of its captions.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(18, 16, 18, 12);
    layout->setSpacing(10);
    layout->addLayout(Heading(contents, texts, addresses["WebSite"]));
    layout->addWidget(Paragraph("lblDescription", contents.Description));
    layout->addWidget(Line());
    layout->addLayout(Links(contents.Version, folder, addresses));
    layout->addWidget(Line());
    layout->addWidget(Paragraph("lblDisclaimer", texts.GetLangText(kDisclaimerText)));
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    cmdOK->setDefault(true);
    // With the focus here, Return closes the box. On a link, the same key would open the target
    // instead.
    cmdOK->setFocus();
}
