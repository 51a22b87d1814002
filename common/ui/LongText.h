#pragma once

class QLabel;

/// Word-wraps a label at this width and, when its text would make its window taller than the screen allows, puts
/// it into a scroll area at its place in the layout, so that the buttons below it stay in reach.
void ScrollIfTooTall(QLabel& label, int width);
