#pragma once

#include "common/ui/Controls.h"

#include <QPushButton>

namespace game {

// The deck editor holds well over a hundred controls, which fit a small screen only when closely packed.

constexpr int kCompactSpacing = 2;
constexpr int kCompactMargin = 4;

/// A push button that asks for no more width than its caption needs.
class CompactButton : public QPushButton {
public:
    CompactButton(const QString& name, int textId, const QString& toolTip = {});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

template <typename Layout>
Layout* CompactLayout(QWidget* parent = nullptr, int margin = 0)
{
    auto* layout = new Layout(parent);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(kCompactSpacing);
    return layout;
}

} // namespace game
