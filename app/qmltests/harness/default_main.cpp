// The test program of the areas that need nothing beyond the harness and their QML fakes.

#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include "qml_harness.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

QUICK_TEST_MAIN_WITH_SETUP(kelvane_qml, kelvane::ui::testing::HarnessSetup)
