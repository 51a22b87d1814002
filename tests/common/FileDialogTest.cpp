/*
 * Opens the import dialog on a folder with one long-named file and measures its columns while it
 * is shown.
 */
#include "common/ui/FileDialog.h"

#include "platform/Files.h"
#include "tests/support/Testing.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTreeView>

namespace {

TEST(FileDialog, OpensWideEnoughForTheSizeTypeAndDateOfItsFiles)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFile(folder.filePath("a rather long name of a deck.xml"), QByteArray(123456, 'x')));
    QFileDialog dialog(nullptr, "Import", folder.path(), "Deck Files (*.xml *.dec *.dec.txt)");

    DialogScript user;
    user.On<QFileDialog>([](QFileDialog& shown) {
        auto& files = Find<QTreeView>(shown, "treeView");
        // The model lists the folder in the background, so the widths mean something only once the
        // single row is there.
        EXPECT_TRUE(WaitUntil([&] { return files.model()->rowCount(files.rootIndex()) == 1; }));
        const QAbstractItemView& view = files; // Where the text widths are public.
        for (const int column : {1, 2, 3})
            EXPECT_LE(view.sizeHintForColumn(column), files.columnWidth(column)) << column;
        const QHeaderView& header = *files.header();
        // Start plus width is the right edge of column 3, which must lie within the visible part.
        EXPECT_LE(header.sectionViewportPosition(3) + header.sectionSize(3), files.viewport()->width());
        shown.reject();
    });
    EXPECT_THAT(ChooseFiles(dialog), testing::IsEmpty());
}

} // namespace
