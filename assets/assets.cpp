#include "assets.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares a global function, so it can't stand inside a namespace.
static void registerResources() { Q_INIT_RESOURCE(assets); }

void qelvar::loadAssets() { registerResources(); }
