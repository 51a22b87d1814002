#pragma once

#include "common/ui/AboutBox.h"

namespace chat {

struct modGlobals;

/// The About box of the chat program.
class frmAbout : public AboutBox {
public:
    frmAbout(const modGlobals& globals, QWidget* parent);
};

} // namespace chat
