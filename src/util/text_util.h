// Fitting other people's texts into a line.
#pragma once

#include "runtime/text_field.h"

namespace qelvar::TextUtil {

// Sizes the field to its text, and ends a text that is too wide in "...". Returns the field.
TextField* truncateText(TextField* field, qreal maximumWidth);

// Makes the type smaller until the field shows its whole text, down to `smallestSize`.
void shrinkToFit(TextField& field, int smallestSize);

// Keeps a name in a right-to-left script from drawing the figures beside it into its own order. Any other
// name comes back as it is.
QString isolated(const QString& name);

}  // namespace qelvar::TextUtil
