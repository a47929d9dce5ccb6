import QtQuick
import QtTest
import "../shared"

// A finished translation carries the placeholders of its source: a "%1" lost or a "%2" invented shows the
// wrong words or none at all.
KelvaneTestCase {
    name: "Catalogues"

    function test_finishedTranslationsKeepTheirPlaceholders() {
        compare(languages.placeholderMismatches(catalogueFolder), [])
    }
}
