// What the form cannot say about the command panel: a button for each curve
// of the catalogue, then the exit; the headings take the size of their text,
// in a colour that reads and a size that fits, and the buttons are placed
// after them, with their font, tooltips and the texts a screen reader speaks.
#pragma once

#include "commands.h"
#include "ui_sinuvel_main.h"

#include <QToolButton>

#include <array>

namespace app {

// The panel's buttons: the curves' in panel order, then the exit.
inline constexpr std::size_t kPanelButtons = curves::kCurveCount + 1;
inline constexpr std::size_t kExitButton = curves::kCurveCount;
using PanelButtons = std::array<QToolButton*, kPanelButtons>;

// The panel's buttons made in the form's command panel, SpeedButton1
// first, each captioned with its curve's number, the exit "Sortie".
PanelButtons MakePanelButtons(Ui::TWdMain& form);

// `buttons` are the panel's in order, SpeedButton1 first.
void SetUpPanel(Ui::TWdMain& form, const PanelButtons& buttons);

} // namespace app
