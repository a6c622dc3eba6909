// Shortening a text so that its field fits a width.
#pragma once

#include "runtime/text_field.h"

namespace qelvar::TextUtil {

// Sizes the field to its text, and ends a text that is too wide in "...". Returns the field.
TextField* truncateText(TextField* field, qreal maximumWidth);

}  // namespace qelvar::TextUtil
