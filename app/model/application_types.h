/*
 * Gives the program's QML module its view of C++ classes defined in other libraries, without
 * touching those classes. Each struct is an empty Q_GADGET that holds no data; it only carries
 * macros that Qt's QML type registration reads at build time. Every element name here equals the
 * C++ class name, so a QML document uses the same name the C++ does. The types fall into two
 * groups: a few that QML documents may instantiate, and the rest, which QML sees only as types of
 * objects the program publishes. For the second group, the message string is the error QML reports
 * when a document tries to make one.
 */
#pragma once

// The C++ types of the program's QML module, registered by name from the libraries that define them.
// Adding a type is one block: QML_FOREIGN with the class, its name, and the reason QML may not make one.
// The demonstration objects are reached only as context properties and are not registered here.

#include <QtQml/qqml.h>

#include "kelvane/app/about/about.h"
#include "kelvane/app/accountsview/accounts_view_model.h"
#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/calls/buttons_view_model.h"
#include "kelvane/app/calls/dialling.h"
#include "kelvane/app/diagnostics/diagnostics_view_model.h"
#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/directory/contacts_view_model.h"
#include "kelvane/app/directory/history_view_model.h"
#include "kelvane/app/jobs/jobs_view_model.h"
#include "kelvane/app/overview/tray_view_model.h"
#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/app/reading/artifacts_view_model.h"
#include "kelvane/app/reading/transcript_view_model.h"
#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/app/sound/signal_drawing.h"
#include "kelvane/app/sound/sound_view_model.h"
#include "kelvane/app/startup/startup_state.h"
#include "kelvane/app/storage/storage_view_model.h"
#include "kelvane/app/templates/templates_view_model.h"
#include "kelvane/app/updates/update_view_model.h"
#include "kelvane/ui/calls/call_view_model.h"
#include "kelvane/ui/desktop/desktop.h"
#include "kelvane/ui/desktop/phone_shape.h"
#include "kelvane/ui/desktop/single_instance.h"
#include "kelvane/ui/desktop/window_memory.h"

namespace kelvane::ui::qml {

// QML may make these two itself.
struct AboutType {
    // Q_GADGET is required because the QML_* macros expand to class info that Qt's meta-object
    // compiler reads only from a class marked Q_GADGET or Q_OBJECT. Without it, the block
    // registers nothing and the name is unknown in QML.
    Q_GADGET
    QML_FOREIGN(kelvane::ui::About)
    QML_NAMED_ELEMENT(About)
};
// With no QML_UNCREATABLE, a document may write StartupState { } directly, so the class must stay
// default-constructible for QML to build it.
struct StartupStateType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::StartupState)
    QML_NAMED_ELEMENT(StartupState)
};

// The rest exist once, made by the program.
struct AccountsViewModelType {
    // QML_UNCREATABLE still registers the type, so its properties, signals, invokables and Q_ENUM
    // values stay reachable from QML. Only creation from a document is refused, with this message
    // as the error.
    Q_GADGET
    QML_FOREIGN(kelvane::ui::AccountsViewModel)
    QML_NAMED_ELEMENT(AccountsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `accounts`.")
};
struct ButtonsViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::ButtonsViewModel)
    QML_NAMED_ELEMENT(ButtonsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `buttons`.")
};
struct CallViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::CallViewModel)
    QML_NAMED_ELEMENT(CallViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `calls`.")
};
struct ContactsViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::ContactsViewModel)
    QML_NAMED_ELEMENT(ContactsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `contacts`.")
};
struct DesktopType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::Desktop)
    QML_NAMED_ELEMENT(Desktop)
    QML_UNCREATABLE("Created by the application and exposed as `desktop`.")
};
struct DiagnosticsViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::DiagnosticsViewModel)
    QML_NAMED_ELEMENT(DiagnosticsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `diagnostics`.")
};
// A QML document reaches Dialling's enum values through this name, as Dialling.Value, even though
// no Dialling object is ever made in QML.
struct DiallingType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::Dialling)
    QML_NAMED_ELEMENT(Dialling)
    QML_UNCREATABLE("Exists for its enums.")
};
struct HistoryViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::HistoryViewModel)
    QML_NAMED_ELEMENT(HistoryViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `history`.")
};
struct PhoneShapeType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::PhoneShape)
    QML_NAMED_ELEMENT(PhoneShape)
    QML_UNCREATABLE("Created by the application and exposed as `shape`.")
};
struct RecordingsViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::RecordingsViewModel)
    QML_NAMED_ELEMENT(RecordingsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `recordings`.")
};
struct SettingsViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::SettingsViewModel)
    QML_NAMED_ELEMENT(SettingsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `settings`.")
};
struct SingleInstanceType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::SingleInstance)
    QML_NAMED_ELEMENT(SingleInstance)
    QML_UNCREATABLE("Created by the application and exposed as `instance`.")
};
// The drawing of a call's sound, made by the pages themselves.
struct SignalDrawingType {
    // Like About and StartupState, this type has no QML_UNCREATABLE, so a page may declare a
    // SignalDrawing item of its own.
    Q_GADGET
    QML_FOREIGN(kelvane::ui::SignalDrawing)
    QML_NAMED_ELEMENT(SignalDrawing)
};
// The wording of this message differs from the blocks around it, but the effect is the same as
// theirs: creation in QML fails with this text.
struct SoundViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::SoundViewModel)
    QML_NAMED_ELEMENT(SoundViewModel)
    QML_UNCREATABLE("Built by the shell")
};
struct StorageViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::StorageViewModel)
    QML_NAMED_ELEMENT(StorageViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `storage`.")
};
struct TrayViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::TrayViewModel)
    QML_NAMED_ELEMENT(TrayViewModel)
    QML_UNCREATABLE("Provided by the shell")
};
struct UpdateViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::UpdateViewModel)
    QML_NAMED_ELEMENT(UpdateViewModel)
    QML_UNCREATABLE("Owned by the shell, which gives it to QML as a context property")
};
struct WindowMemoryType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::WindowMemory)
    QML_NAMED_ELEMENT(WindowMemory)
    QML_UNCREATABLE("Created by the application and exposed as `windows`.")
};

// The speech-and-language pages.
struct ArtifactsViewModelType {
    // The speech-and-language pages follow the same rule as the blocks above: one instance each,
    // made by the program and reached by the context property the message names.
    Q_GADGET
    QML_FOREIGN(kelvane::ui::ArtifactsViewModel)
    QML_NAMED_ELEMENT(ArtifactsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `artifacts`.")
};
struct AutomationsViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::AutomationsViewModel)
    QML_NAMED_ELEMENT(AutomationsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `automations`.")
};
struct JobsViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::JobsViewModel)
    QML_NAMED_ELEMENT(JobsViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `jobs`.")
};
struct ProvidersViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::ProvidersViewModel)
    QML_NAMED_ELEMENT(ProvidersViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `providers`.")
};
struct TaxonomyViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::TaxonomyViewModel)
    QML_NAMED_ELEMENT(TaxonomyViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `taxonomy`.")
};
struct TemplatesViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::TemplatesViewModel)
    QML_NAMED_ELEMENT(TemplatesViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `templates`.")
};
// The last block follows the same pattern. A new uncreatable type needs its header included above,
// a struct like this one, and the object published under the name its message gives.
struct TranscriptViewModelType {
    Q_GADGET
    QML_FOREIGN(kelvane::ui::TranscriptViewModel)
    QML_NAMED_ELEMENT(TranscriptViewModel)
    QML_UNCREATABLE("Created by the application and exposed as `transcript`.")
};

}  // namespace kelvane::ui::qml
