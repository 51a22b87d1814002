#pragma once

#include "common/ui/AboutBox.h"

namespace game {

class Startup;

/// The game's About box, which also leads to the help page.
class frmAbout : public AboutBox {
    Q_OBJECT

public:
    frmAbout(const Startup& startup, QWidget* parent);
};

} // namespace game
