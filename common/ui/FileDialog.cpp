#include "common/ui/FileDialog.h"

#include <QAbstractFileIconProvider>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;
constexpr int kLargestSizeStep = 4; // Up to tebibytes.

// The texts below are those that the dialog's model writes, at their widest: its columns are sized for a name only.

QStringList SizeTexts()
{
    QStringList texts;
    qint64 bytes = 1023;
    for (int step = 0; step <= kLargestSizeStep; ++step, bytes = bytes * 1024 + 1023)
        texts << QLocale::system().formattedDataSize(bytes);
    return texts;
}

QString MimeText(const QMimeType& type)
{
    return type.comment().isEmpty() ? type.name() : type.comment();
}

// Folders, the files that the filters let through, and files that their content names.
QStringList TypeTexts(const QFileDialog& dialog)
{
    const QMimeDatabase types;
    QStringList texts = {MimeText(types.mimeTypeForName("text/plain")),
                         MimeText(types.mimeTypeForName("application/octet-stream"))};
    if (const QAbstractFileIconProvider* icons = dialog.iconProvider())
        texts << icons->type(QFileInfo(dialog.directory().absolutePath()));
    static const QRegularExpression kPattern(R"(\*(\.[^\s;)]+))");
    for (const QString& filter : dialog.nameFilters()) {
        for (const QRegularExpressionMatch& match : kPattern.globalMatch(filter))
            texts << MimeText(types.mimeTypeForFile("x" + match.captured(1), QMimeDatabase::MatchExtension));
    }
    return texts;
}

QStringList DateTexts()
{
    const QDateTime late(QDate(2000, 12, 28), QTime(23, 59, 59));
    return {QLocale::system().toString(late, QLocale::ShortFormat)};
}

void FitColumn(QTreeView& list, int column, const QStringList& texts)
{
    const int margin = 2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    int widest = list.header()->sectionSizeHint(column);
    for (const QString& text : texts)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(text) + 2 * margin);
    list.header()->resizeSection(column, std::max(widest, list.header()->sectionSize(column)));
}

// Only a shown dialog has laid out its list. It is told so before it is on the screen, and before it centres itself.
class WidenWhenShown : public QObject {
public:
    WidenWhenShown(QFileDialog& dialog, QTreeView& list)
        : QObject(&dialog)
        , m_dialog(dialog)
        , m_list(list)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            Widen();
            deleteLater();
        }
        return false;
    }

private:
    void Widen()
    {
        if (!m_list.isVisibleTo(&m_dialog))
            return;
        const int scrollBar =
            m_list.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list.verticalScrollBar());
        const int shortBy = m_list.header()->length() + 2 * m_list.frameWidth() + scrollBar - m_list.width();
        if (shortBy <= 0)
            return;
        // A resize, not a move: the dialog places itself over its parent after this.
        const int widest = m_dialog.screen()->availableGeometry().width();
        m_dialog.resize(std::min(m_dialog.width() + shortBy, widest), m_dialog.height());
    }

    QFileDialog& m_dialog;
    QTreeView& m_list;
};

} // namespace

QStringList ChooseFiles(QFileDialog& dialog)
{
    if (auto* list = dialog.findChild<QTreeView*>("treeView")) {
        FitColumn(*list, kSizeColumn, SizeTexts());
        FitColumn(*list, kTypeColumn, TypeTexts(dialog));
        FitColumn(*list, kDateColumn, DateTexts());
        new WidenWhenShown(dialog, *list);
    }
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles() : QStringList();
}
