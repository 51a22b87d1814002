/*
 * Looks up the six fixed colours of a colour code, and derives further shades by mixing two
 * colours or setting an opacity.
 */
#include "tools/art/Palette.h"

#include <QHash>

Palette PaletteOf(QChar colorCode)
{
    // Built on the first call and kept. The values fill Palette's fields in the order of their
    // declaration, so a new field must go last or shift every row.
    static const QHash<QChar, Palette> palettes = {
        {u'W', {0xC9B98A, 0xFBF6E6, 0x5C8FC7, 0xFFE9B8, 0x3B3222, 0xFFF6D5}},
        {u'U', {0x2F6DA8, 0xE3EEF8, 0x0E2A5C, 0x8FE0EA, 0x061A30, 0xC8F8FF}},
        {u'B', {0x43384F, 0xE4DFE8, 0x170F2B, 0xA985BF, 0x0C0812, 0xDDFFC2}},
        {u'R', {0xB0402A, 0xFAE8DC, 0x4A1024, 0xFFA545, 0x1F0808, 0xFFE9A0}},
        {u'G', {0x3B7A45, 0xE6F1DE, 0x17504F, 0xDDEB9A, 0x08190F, 0xF4FFC4}},
        {u'Z', {0xC4962E, 0xFBF0D2, 0x3A2670, 0xFFB98A, 0x1C1024, 0xFFF0C0}},
        {u'L', {0x86694A, 0xF1E8D8, 0x48668C, 0xF6CFA0, 0x231A12, 0xFFF1D0}},
        {u'X', {0x8B8794, 0xEFEDF2, 0x23243A, 0xD5C6DD, 0x121219, 0xFFFFFF}},
    };
    return palettes.value(colorCode, {0x71808C, 0xE9EDF0, 0x22303F, 0xC7CFC4, 0x10161B, 0xA8F0FF});
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    // Mixes one channel: 100 and 200 with a share of 0.25 give 125. Alpha is not mixed, so the
    // result is opaque.
    const auto blend = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return {blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())};
}

QColor WithAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}
