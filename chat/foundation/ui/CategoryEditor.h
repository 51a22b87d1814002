#pragma once

#include "chat/foundation/TextType.h"

#include <QWidget>

#include <optional>

class QGroupBox;
class QLineEdit;

namespace chat {

class Modthemes;

/// A sample of each chat-text category: a click chooses its colour, a right click its font.
class CategoryEditor : public QWidget {
    Q_OBJECT

public:
    explicit CategoryEditor(Modthemes& theme);

    /// Call it after painting the theme, which treats the samples and swatches like any text box.
    void ShowSamples();

signals:
    void FontChanged();

private:
    QLineEdit* BuildSample(TextType type);
    void BuildSwatches();
    void ChooseColor(int number);
    void ChooseFont(TextType type);

    Modthemes& m_theme;
    QList<QLineEdit*> ChatText;
    QList<QLineEdit*> txtColor;
    QGroupBox* FraColorChooser;
    std::optional<TextType> m_selectedChatText;
};

} // namespace chat
