/*
 * Runs Qt's colour dialog and carries its custom colours between the settings and the dialog's
 * slots, which all colour dialogs of the program share. They are filled before it opens and stored
 * after it closes, even when cancelled.
 */
#include "common/ui/PickColor.h"

#include "platform/Ansi.h"
#include "platform/SettingsStore.h"

#include <QColorDialog>

namespace {

constexpr int kCustomColors = 16;
// Red, green, blue and a zero.
constexpr int kBytesPerColor = 4;

void OfferCustomColors(const QString& stored)
{
    // Padded or cut to 64 bytes, so every index below is in range. Six stored bytes give a second
    // colour with its blue at 0.
    const QByteArray bytes = ToAnsi(stored).leftJustified(kCustomColors * kBytesPerColor, '\0', true);
    for (int index = 0; index < kCustomColors; ++index) {
        // Where char is signed, a stored 200 would otherwise read as -56.
        const auto byte = [&](int offset) { return static_cast<uchar>(bytes[index * kBytesPerColor + offset]); };
        QColorDialog::setCustomColor(index, QColor(byte(0), byte(1), byte(2)));
    }
}

QString CustomColorsText()
{
    QByteArray bytes;
    for (int index = 0; index < kCustomColors; ++index) {
        const QColor color = QColorDialog::customColor(index);
        for (const int byte : {color.red(), color.green(), color.blue(), 0})
            bytes.append(static_cast<char>(byte));
    }
    return FromAnsi(bytes);
}

} // namespace

QColor PickColor(const QColor& color, QWidget* owner, SettingsStore& settings, const QString& customColorsKey)
{
    OfferCustomColors(settings.Text(customColorsKey));
    const QColor chosen = QColorDialog::getColor(color, owner, {}, QColorDialog::DontUseNativeDialog);
    settings.SetText(customColorsKey, CustomColorsText());
    return chosen.isValid() ? chosen : color;
}
