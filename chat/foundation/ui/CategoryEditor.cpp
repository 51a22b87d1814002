/*
 * Lets the user choose a colour and a font for each text type. A left click on a sample box stores
 * its type in m_selectedChatText and shows the row of swatches. Clicking a swatch gives that type
 * the swatch's colour number in the theme, hides the row and repaints the samples. A sample's
 * context menu request opens the font dialog instead. The constructor only builds the boxes; they
 * have no theme colours until ShowSamples runs.
 */
#include "chat/foundation/ui/CategoryEditor.h"

#include "chat/foundation/Modthemes.h"
#include "chat/foundation/Utilities.h"
#include "common/ui/Controls.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <functional>

namespace chat {
namespace {

constexpr int kSampleColumns = 5;
constexpr int kSampleHintText = 23000;
constexpr int kSwatchWidth = 30;
constexpr int kDarkGray = 110;

// Indexed by the number of the TextType, so the order must follow that enumeration.
constexpr std::array<const char*, kTextTypes> kSampleTexts = {
    "Normal Text", "Your Text",   "Operator Text", "Voice Text",  "Server Notice", "Channel Notice", "Action Text",
    "Mode Text",   "Notify Text", "Topic Text",    "Wallop Text", "Join Text",     "PartText",       "Highlight Text",
    "Kick Text",   "Nick Text",   "Service Text",  "Invite Text", "Info Text",     "Info2 Text"};

/// A read-only text box that acts on the left button and on the space bar.
class ClickBox : public QLineEdit {
public:
    ClickBox(const QString& text, std::function<void()> clicked)
        : QLineEdit(text)
        , m_clicked(std::move(clicked))
    {
        setReadOnly(true);
        setCursor(Qt::PointingHandCursor);
        // With this policy the box emits customContextMenuRequested instead of opening the line
        // edit's own menu. BuildSample connects to that signal.
        setContextMenuPolicy(Qt::CustomContextMenu);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The base class is not called, so a click neither moves the cursor nor starts a
        // selection.
        if (event->button() == Qt::LeftButton)
            m_clicked();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Space)
            m_clicked();
        else
            QLineEdit::keyPressEvent(event);
    }

private:
    std::function<void()> m_clicked;
};

QColor LegibleOn(const QColor& background)
{
    // qGray gives a brightness from 0 to 255. Dark blue (0, 0, 127) comes to 19 and gets white
    // text, yellow (255, 255, 0) comes to 215 and gets black.
    return qGray(background.rgb()) < kDarkGray ? Qt::white : Qt::black;
}

void SetColor(QWidget& box, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = box.palette();
    palette.setColor(role, color);
    box.setPalette(palette);
}

} // namespace

CategoryEditor::CategoryEditor(Modthemes& theme)
    : m_theme(theme)
    , FraColorChooser(Named<QGroupBox>("FraColorChooser", "Color Chooser"))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setSpacing(3);
    // The position in ChatText must equal the number of the type, since ShowSamples and
    // ChooseColor convert between them. Sample 7 lands in row 1, column 2.
    for (int index = 0; index < kTextTypes; ++index) {
        ChatText << BuildSample(static_cast<TextType>(index));
        grid->addWidget(ChatText.last(), index / kSampleColumns, index % kSampleColumns);
    }
    BuildSwatches();
    // The samples fill rows 0 to 3, so rowCount() places the chooser below them, across all
    // columns.
    grid->addWidget(FraColorChooser, grid->rowCount(), 0, 1, kSampleColumns);
}

void CategoryEditor::ShowSamples()
{
    for (int index = 0; index < ChatText.size(); ++index) {
        const auto type = static_cast<TextType>(index);
        // The theme stores a colour as its index in ColorTable, not as the colour itself.
        SetColor(*ChatText[index], QPalette::Text, ColorTable[m_theme.ChatTextColor(type)]);
        ChatText[index]->setFont(m_theme.ChatTextFont(type));
    }
    for (int number = 0; number < txtColor.size(); ++number) {
        const QColor color = ColorTable[number];
        SetColor(*txtColor[number], QPalette::Base, color);
        SetColor(*txtColor[number], QPalette::Text, LegibleOn(color));
    }
    // The frame colour cannot be edited here, so its caption has to give way.
    SetColor(*FraColorChooser, QPalette::WindowText, LegibleOn(m_theme.Color(ThemeRole::Frame)));
}

QLineEdit* CategoryEditor::BuildSample(TextType type)
{
    const int index = static_cast<int>(type);
    // The swatches are shown before one takes the focus, as a hidden widget cannot have it yet.
    // The focus goes to the type's present colour, so the space bar would choose it again.
    auto* sample = Named<ClickBox>("ChatText" + QString::number(index), kSampleTexts[index], [this, type] {
        m_selectedChatText = type;
        FraColorChooser->show();
        txtColor[m_theme.ChatTextColor(type)]->setFocus();
    });
    sample->setToolTip(QString::number(kSampleHintText));
    connect(sample, &QWidget::customContextMenuRequested, this, [this, type] { ChooseFont(type); });
    return sample;
}

void CategoryEditor::BuildSwatches()
{
    auto* row = new QHBoxLayout(FraColorChooser);
    row->setSpacing(2);
    for (int number = 0; number < std::ssize(ColorTable); ++number) {
        const QString text = QString::number(number);
        auto* swatch = Named<ClickBox>("txtColor" + text, text, [this, number] { ChooseColor(number); });
        swatch->setAlignment(Qt::AlignCenter);
        swatch->setMinimumWidth(kSwatchWidth);
        // Ignoring the size hint lets the swatches share the row's width, down to the minimum set
        // above.
        swatch->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        row->addWidget(swatch);
        txtColor << swatch;
    }
    // The window must not jump under the pointer when the swatches come and go.
    QSizePolicy policy = FraColorChooser->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    FraColorChooser->setSizePolicy(policy);
    FraColorChooser->hide();
}

void CategoryEditor::ChooseColor(int number)
{
    // Taking the type also clears the selection, so a further call without a newly chosen sample
    // leaves the theme unchanged.
    if (const std::optional<TextType> type = std::exchange(m_selectedChatText, std::nullopt)) {
        m_theme.SetChatTextColor(*type, number);
        // The focus returns to the sample before the row is hidden; hiding the focused swatch
        // would make Qt pass the focus on by itself.
        ChatText[static_cast<int>(*type)]->setFocus();
    }
    FraColorChooser->hide();
    ShowSamples();
}

void CategoryEditor::ChooseFont(TextType type)
{
    bool chosen = false;
    const QFont font =
        QFontDialog::getFont(&chosen, m_theme.ChatTextFont(type), window(), "Choose Button / Label Font");
    // After a cancelled dialog the returned font is not used, and no signal is sent.
    if (!chosen)
        return;
    m_theme.SetChatTextFont(type, font);
    emit FontChanged();
}

} // namespace chat
