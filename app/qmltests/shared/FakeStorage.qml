import QtQml
import Kelvane

// `storage`: a readable database until the test says otherwise; `problemChanged` comes with the property.
Fake {
    property int problem: StorageViewModel.None
    property bool working: false

    function startAgain() { note("startAgain", []) }
}
