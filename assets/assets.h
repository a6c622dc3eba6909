// The pictures, sounds and scripts that are compiled into the app.
#pragma once

namespace qelvar {

// Makes the files below ":/assets" readable. Calling it again does no harm.
void loadAssets();

}  // namespace qelvar
