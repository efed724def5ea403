// What the form cannot say about the command panel: the headings take the
// size of their text, in a colour that reads and a size that fits, and the
// buttons are placed after them, with their font, tooltips and the texts a
// screen reader speaks.
#pragma once

#include "panel_layout.h"
#include "ui_sinuvel_main.h"

#include <QToolButton>

#include <array>

namespace app {

// `buttons` are the panel's in order, SpeedButton1 first.
void SetUpPanel(Ui::TWdMain& form, const std::array<QToolButton*, qtlayer::layout::kButtonCount>& buttons);

} // namespace app
