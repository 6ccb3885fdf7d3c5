// Text that must read in full in a label of fixed width (a country's, a lake's or a player's
// name in the side panels, the commentary on the narrow map): its type is made smaller, then
// narrower, until the whole text fits, rather than being cut off at both ends.
#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace tumbra {

// The font, from `font` at `normalPixels`, in which `text` fits `width` pixels: the normal size
// when it fits, else smaller down to `smallestPixels`, then condensed. A text too long for even
// the narrowest gets the narrowest.
QFont FittedFont(QFont font, const QString& text, int width, int normalPixels,
                 int smallestPixels);

// Gives `label` the fitted font of its text for the room inside it, from `normalPixels`.
void FitLabelText(QLabel* label, int normalPixels, int smallestPixels);

}  // namespace tumbra
