/*
 * Backs the providers page for one kind. It lists the stored provider configurations and holds a
 * single editable draft, opened from a row or blank, changed one field at a time, and turned back
 * into a configuration for saving or testing. Saving, removal and testing go through callbacks
 * given to setActions, while showProviders supplies the rows. Setters change the draft and emit
 * draftChanged, and those that alter what a test asked about also reset the test state.
 * typesChanged and knobsChanged tell the page when the offered types or the knob list must be
 * rebuilt.
 */
#include "kelvane/app/providers/providers_view_model.h"

#include <QLocale>
#include <QVariantMap>

#include <string>

#include "kelvane/app/providers/params_text.h"
#include "kelvane/app/providers/provider_types.h"
#include "kelvane/core/ai/llm_dialect.h"
#include "kelvane/core/ai/provider_knobs.h"
#include "kelvane/core/services/webhook_events.h"
#include "kelvane/core/speech/recogniser_catalogue.h"

namespace kelvane::ui {
namespace {

// The local address suggested for a language model when its type has none in the catalogue; it
// also seeds a new language-model draft.
const QString kLocalModels = QStringLiteral("http://127.0.0.1:11434/v1");
// The local address suggested for a recogniser whose type has no catalogued address.
const QString kLocalRecogniser = QStringLiteral("http://127.0.0.1:8000/v1");

QString qs(const std::string& text) { return QString::fromStdString(text); }
// Reads UTF-8 with an explicit length, because a string_view need not end in a null.
QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
std::string providersViewModelUtf8(const QString& text) { return text.toStdString(); }

// Any knob kind not listed here is shown as text.
QString kindName(core::KnobKind kind) {
    switch (kind) {
        case core::KnobKind::number: return QStringLiteral("number");
        case core::KnobKind::decimal: return QStringLiteral("decimal");
        case core::KnobKind::flag: return QStringLiteral("flag");
        default: return QStringLiteral("text");
    }
}

// Keeps the order and any duplicate names of the draft's pairs.
core::Parameters asParameters(const TextPairs& pairs) {
    core::Parameters out;
    out.reserve(static_cast<std::size_t>(pairs.size()));
    for (const auto& [name, value] : pairs) out.emplace_back(providersViewModelUtf8(name), providersViewModelUtf8(value));
    return out;
}

QStringList providersViewModelAsList(const std::vector<std::string>& names) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) out << qs(name);
    return out;
}

std::vector<std::string> asNames(const QStringList& list) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& name : list) out.push_back(providersViewModelUtf8(name));
    return out;
}

}  // namespace

ProvidersViewModel::ProvidersViewModel(QObject* parent) : QObject(parent) {}

// When an action is left empty its operation does nothing: save and makeDefault check saveAction_
// first, test checks testAction_, and remove skips the call.
void ProvidersViewModel::setActions(SaveAction save, RemoveAction remove, TestAction test,
                                    std::function<void()> refresh) {
    saveAction_ = std::move(save);
    removeAction_ = std::move(remove);
    testAction_ = std::move(test);
    refreshAction_ = std::move(refresh);
}

// The country narrows which types are offered, hence typesChanged.
void ProvidersViewModel::setCountry(const QString& code) {
    if (code == country_) return;
    country_ = code;
    Q_EMIT typesChanged();
}

void ProvidersViewModel::showProviders(std::vector<core::ProviderConfig> providers, bool readOk) {
    if (!readOk) return;  // the rows as last read stay, and so does an open editor
    rows_ = std::move(providers);
    Q_EMIT rowsChanged();
    // An editor open on a row that has vanished from the new list is closed. An editor for a new
    // provider has an empty id and stays open.
    if (editing_ && !editingId_.isEmpty() && rowWithId(editingId_) == nullptr) cancel();
}

QString ProvidersViewModel::kindText() const { return qs(core::toString(kind_)); }

QVariantList ProvidersViewModel::rowsNow() const {
    // The transcribes and listens flags can be true only for recognisers.
    const bool asr = kind_ == core::ProviderKind::asr;
    QVariantList list;
    for (const core::ProviderConfig& row : rows_) {
        list << QVariantMap{
            {QStringLiteral("id"), qs(row.id)},
            {QStringLiteral("name"), qs(row.name)},
            {QStringLiteral("type"), qs(row.type)},
            {QStringLiteral("endpoint"), qs(row.endpoint)},
            {QStringLiteral("model"), qs(row.model)},
            {QStringLiteral("isDefault"), row.isDefault},
            {QStringLiteral("isRealtimeDefault"), row.isRealtimeDefault},
            {QStringLiteral("enabled"), row.enabled},
            {QStringLiteral("hasSecret"), row.hasSecret},
            {QStringLiteral("transcribes"), asr && core::canTranscribeType(row.type)},
            {QStringLiteral("listens"), asr && core::canStreamType(row.type)},
        };
    }
    return list;
}

QVariantList ProvidersViewModel::usable() const {
    QVariantList list;
    for (const core::ProviderConfig& row : rows_) {
        if (!row.enabled) continue;
        const QVariantMap entry{{QStringLiteral("id"), qs(row.id)},
                                {QStringLiteral("name"), qs(row.name)},
                                {QStringLiteral("isDefault"), row.isDefault}};
        // Defaults go to the front. With several defaults, the last one read ends up first.
        if (row.isDefault)
            list.prepend(entry);
        else
            list.append(entry);
    }
    return list;
}

QVariantList ProvidersViewModel::types() const {
    const bool asr = kind_ == core::ProviderKind::asr;
    QVariantList list;
    for (const ProviderTypeEntry& entry : providerTypes(kind_)) {
        // An entry is offered when it has no country list, when the chosen country is in its list,
        // or when it is the type of the draft being edited. The last case keeps a stored provider
        // of a restricted type editable from another country.
        const bool offered = entry.countries.isEmpty() ||
                             (!country_.isEmpty() && entry.countries.split(QLatin1Char(' ')).contains(country_)) ||
                             (editing_ && draft_.type == entry.type);
        if (!offered) continue;
        const std::string type = providersViewModelUtf8(entry.type);
        list << QVariantMap{
            {QStringLiteral("id"), entry.type},
            {QStringLiteral("label"), typeLabel(kind_, entry.type)},
            {QStringLiteral("endpoint"), entry.address},
            {QStringLiteral("model"), entry.model},
            {QStringLiteral("transcribes"), asr && core::canTranscribeType(type)},
            {QStringLiteral("listens"), asr && core::canStreamType(type)},
        };
    }
    return list;
}

// This and the three checks after it are false for language models, whatever the type.
bool ProvidersViewModel::canStream() const {
    return kind_ == core::ProviderKind::asr && core::canStreamType(providersViewModelUtf8(draft_.type));
}

bool ProvidersViewModel::canTranscribe() const {
    return kind_ == core::ProviderKind::asr && core::canTranscribeType(providersViewModelUtf8(draft_.type));
}

bool ProvidersViewModel::modelAnswersWithoutTimes() const {
    return kind_ == core::ProviderKind::asr &&
           core::answerShapeFor(providersViewModelUtf8(draft_.type), providersViewModelUtf8(draft_.model.trimmed())) == core::AsrAnswerShape::textOnly;
}

bool ProvidersViewModel::runsHere() const {
    return kind_ == core::ProviderKind::asr && core::runsOnThisMachine(providersViewModelUtf8(draft_.type));
}

// Only a name and an address are required, and save does nothing until both are there.
bool ProvidersViewModel::complete() const {
    return !draft_.name.trimmed().isEmpty() && !draft_.endpoint.trimmed().isEmpty();
}

bool ProvidersViewModel::needsModel() const {
    const ProviderTypeEntry* entry = catalogueEntry(kind_, draft_.type);
    // An unknown type counts as needing a model.
    return entry == nullptr || !entry->hasNoModel;
}

QVariantList ProvidersViewModel::knobs() const {
    const bool models = kind_ == core::ProviderKind::llm;
    // The dialect is worked out only for language models. For recognisers each knob gets a ceiling
    // of 2.0 and is always accepted.
    core::LlmDialect dialect;
    if (models)
        dialect = core::dialectFor(providersViewModelUtf8(draft_.type), providersViewModelUtf8(draft_.model.trimmed()), asParameters(draft_.dialectParams));
    QVariantList list;
    for (const core::ProviderKnob& knob : core::knobsFor(kind_, providersViewModelUtf8(draft_.type))) {
        // A knob with no value in draft_.knobValues shows an empty value.
        const QString name = qs(knob.name);
        list << QVariantMap{
            {QStringLiteral("name"), name},
            {QStringLiteral("kind"), kindName(knob.kind)},
            {QStringLiteral("value"), knobValue(name)},
            {QStringLiteral("fallback"), qs(knob.fallback)},
            {QStringLiteral("clearable"), knob.clearable},
            {QStringLiteral("sent"), knob.sent},
            {QStringLiteral("ceiling"), models ? dialect.temperatureCeiling : 2.0},
            {QStringLiteral("accepted"), !models || knob.name != "temperature" || dialect.sendsTemperature},
        };
    }
    return list;
}

QString ProvidersViewModel::knobValue(const QString& name) const {
    for (const auto& [knob, value] : draft_.knobValues)
        if (knob == name) return value;
    return {};
}

void ProvidersViewModel::setKnob(const QString& name, const QString& value) {
    // Only knobs loaded by loadKnobValues can be set, and an unknown name is ignored.
    for (auto& [knob, held] : draft_.knobValues) {
        if (knob != name) continue;
        if (held == value) return;
        held = value;
        // A changed knob changes what a test would send, so any test state is cleared.
        resetTest();
        // Not knobsChanged: the page's list is not rebuilt under the user's fingers.
        Q_EMIT draftChanged();
        return;
    }
}

void ProvidersViewModel::loadKnobValues(const core::Parameters& params) {
    // Values are rebuilt from scratch for the current type, so the knobs of an earlier type go.
    // Each value comes from core::knobValue over params and this knob list.
    draft_.knobValues.clear();
    const std::vector<core::ProviderKnob> knobs = core::knobsFor(kind_, providersViewModelUtf8(draft_.type));
    for (const core::ProviderKnob& knob : knobs)
        draft_.knobValues.append({qs(knob.name), qs(core::knobValue(params, knobs, knob.name))});
    Q_EMIT knobsChanged();
}

QString ProvidersViewModel::liveModelExample() const {
    return kind_ == core::ProviderKind::llm ? QString() : qs(core::liveModelFor(providersViewModelUtf8(draft_.type)));
}

QString ProvidersViewModel::addressExample() const {
    const ProviderTypeEntry* entry = catalogueEntry(kind_, draft_.type);
    // The catalogue's address wins; a type that is unknown or has a blank address gets this kind's
    // local address.
    if (entry != nullptr && !entry->address.isEmpty()) return entry->address;
    return kind_ == core::ProviderKind::llm ? kLocalModels : kLocalRecogniser;
}

QString ProvidersViewModel::liveAddressExample() const {
    return kind_ == core::ProviderKind::llm ? QString() : qs(core::liveAddressFor(providersViewModelUtf8(draft_.type)));
}

QString ProvidersViewModel::defaultLiveAddress(const QString& type) const {
    if (kind_ == core::ProviderKind::llm) return {};
    const std::string wanted = providersViewModelUtf8(type);
    // A type with one live address everywhere uses it; otherwise the address depends on the
    // system's territory code.
    const std::string_view global = core::liveAddressFor(wanted);
    if (!global.empty()) return qs(global);
    // The machine's own territory, not the country chosen for the maker's links.
    const QString here = QLocale::territoryToCode(QLocale::system().territory());
    return qs(core::liveAddressHere(wanted, providersViewModelUtf8(here)));
}

// field points at a member of the draft, so every text setter shares the same compare, store,
// reset and signal steps. Touch::keep leaves the test alone, reset always clears it, and
// resetWhileTrying clears only a test still waiting for its outcome.
void ProvidersViewModel::setText(QString ProviderDraft::*field, const QString& value, Touch touch) {
    if (draft_.*field == value) return;
    draft_.*field = value;
    if (touch == Touch::reset || (touch == Touch::resetWhileTrying && testState_ == QLatin1String("trying")))
        resetTest();
    Q_EMIT draftChanged();
}

void ProvidersViewModel::setFlag(bool ProviderDraft::*field, bool value) {
    if (draft_.*field == value) return;
    draft_.*field = value;
    Q_EMIT draftChanged();
}

// A test under way asked about the model, region, language and parameters as they were; an answer
// already shown stays when they change.
void ProvidersViewModel::setName(const QString& value) { setText(&ProviderDraft::name, value, Touch::keep); }
// A new address or token makes even a shown answer stale, so it is cleared.
void ProvidersViewModel::setEndpoint(const QString& value) { setText(&ProviderDraft::endpoint, value, Touch::reset); }
void ProvidersViewModel::setRealtimeEndpoint(const QString& value) {
    setText(&ProviderDraft::realtimeEndpoint, value, Touch::reset);
}
void ProvidersViewModel::setRealtimeModel(const QString& value) {
    setText(&ProviderDraft::realtimeModel, value, Touch::reset);
}
void ProvidersViewModel::setLanguage(const QString& value) {
    setText(&ProviderDraft::language, value, Touch::resetWhileTrying);
}
void ProvidersViewModel::setModel(const QString& value) {
    setText(&ProviderDraft::model, value, Touch::resetWhileTrying);
}
void ProvidersViewModel::setRegion(const QString& value) {
    setText(&ProviderDraft::region, value, Touch::resetWhileTrying);
}
void ProvidersViewModel::setParams(const QString& value) {
    setText(&ProviderDraft::params, value, Touch::resetWhileTrying);
}
void ProvidersViewModel::setToken(const QString& value) { setText(&ProviderDraft::token, value, Touch::reset); }
void ProvidersViewModel::setWaitMinutes(const QString& value) {
    setText(&ProviderDraft::waitMinutes, value, Touch::keep);
}
void ProvidersViewModel::setInPrice(const QString& value) { setText(&ProviderDraft::inPrice, value, Touch::keep); }
void ProvidersViewModel::setRealtimePrice(const QString& value) {
    setText(&ProviderDraft::realtimePrice, value, Touch::keep);
}
void ProvidersViewModel::setOutPrice(const QString& value) { setText(&ProviderDraft::outPrice, value, Touch::keep); }
void ProvidersViewModel::setIsDefault(bool value) { setFlag(&ProviderDraft::isDefault, value); }
void ProvidersViewModel::setIsRealtimeDefault(bool value) { setFlag(&ProviderDraft::isRealtimeDefault, value); }
void ProvidersViewModel::setSwitchedOn(bool value) { setFlag(&ProviderDraft::switchedOn, value); }

void ProvidersViewModel::setType(const QString& value) {
    if (draft_.type == value) return;
    draft_.type = value;
    const ProviderTypeEntry* entry = catalogueEntry(kind_, value);
    // Suggestions are filled in only for a new provider, so changing the type of a stored one
    // keeps its addresses and live model.
    if (entry != nullptr && editingId_.isEmpty()) {
        draft_.endpoint = entry->address;
        draft_.realtimeEndpoint = defaultLiveAddress(value);
        if (kind_ == core::ProviderKind::asr) draft_.realtimeModel = qs(core::preferredModelFor(providersViewModelUtf8(value), true));
    }
    // A recogniser type with no model to choose drops any typed model.
    if (kind_ == core::ProviderKind::asr && !needsModel()) draft_.model.clear();
    // Knob values for the new type come from the free-text params; values set on the old type's
    // knobs are not carried over.
    loadKnobValues(parseParams(draft_.params));
    resetTest();
    Q_EMIT draftChanged();
}

// The pointer leads into rows_ and stays valid only until showProviders replaces the rows.
const core::ProviderConfig* ProvidersViewModel::rowWithId(const QString& id) const {
    const std::string wanted = providersViewModelUtf8(id);
    for (const core::ProviderConfig& row : rows_)
        if (row.id == wanted) return &row;
    return nullptr;
}

void ProvidersViewModel::add() { openDraft(nullptr); }

// An unknown id opens a blank draft, just as add does.
void ProvidersViewModel::edit(const QString& id) { openDraft(rowWithId(id)); }

void ProvidersViewModel::openDraft(const core::ProviderConfig* row) {
    // Starting from an empty draft keeps nothing of a previous edit, token included.
    draft_ = ProviderDraft{};
    resetTest();
    if (row != nullptr) {
        editingId_ = qs(row->id);
        draft_.name = qs(row->name);
        draft_.type = qs(row->type);
        draft_.endpoint = qs(row->endpoint);
        draft_.realtimeEndpoint =
            row->realtimeEndpoint.empty() ? defaultLiveAddress(draft_.type) : qs(row->realtimeEndpoint);
        draft_.realtimeModel = qs(row->realtimeModel);
        draft_.language = qs(row->language);
        draft_.model = qs(row->model);
        draft_.region = qs(row->region);
        // Knob values are loaded first; the split below uses the same knob list to leave them out
        // of the free text.
        loadKnobValues(row->params);
        const std::vector<core::ProviderKnob> knobs = core::knobsFor(kind_, row->type);
        core::Parameters rest;
        // Each stored parameter lands in one place: dialect names go to dialectParams, knobs are
        // already in knobValues, and the rest become the free text. draftConfig joins them again
        // in the order knobs, dialect parameters, free text.
        for (const auto& [name, value] : row->params) {
            if (core::isDialectName(name))
                draft_.dialectParams.append({qs(name), qs(value)});
            else if (!core::isKnob(knobs, name))
                rest.emplace_back(name, value);
        }
        draft_.params = paramsText(rest);
        draft_.modelsSeen = providersViewModelAsList(row->modelsSeen);
        // The stored token is not read into the draft; hasToken records only that one exists.
        draft_.hasToken = row->hasSecret;
        draft_.switchedOn = row->enabled;
        draft_.isDefault = row->isDefault;
        draft_.isRealtimeDefault = row->isRealtimeDefault;
        draft_.waitMinutes = waitText(row->readTimeoutSeconds);
        draft_.inPrice = priceText(row->inPriceMicros);
        draft_.realtimePrice = priceText(row->realtimePriceMicros);
        draft_.outPrice = priceText(row->outPriceMicros);
    } else {
        editingId_.clear();
        const QString openai = QStringLiteral("openai");
        // A new draft's addresses are seeded from the "openai" type: the local address for
        // language models, the catalogue's address for recognisers.
        draft_.endpoint = kind_ == core::ProviderKind::llm ? kLocalModels : catalogueEntry(kind_, openai)->address;
        draft_.realtimeEndpoint = defaultLiveAddress(openai);
        // The first provider of a kind is made the default.
        draft_.isDefault = rows_.empty();
        draft_.isRealtimeDefault = rows_.empty() && core::canStreamType("openai");
        loadKnobValues({});
    }
    // typesChanged fires too, because the draft's type now counts towards which types are offered.
    editing_ = true;
    Q_EMIT editingChanged();
    Q_EMIT typesChanged();
    Q_EMIT draftChanged();
}

void ProvidersViewModel::cancel() {
    if (!editing_) return;
    editing_ = false;
    editingId_.clear();
    draft_ = ProviderDraft{};  // the typed token goes with it
    resetTest();
    Q_EMIT editingChanged();
    Q_EMIT typesChanged();
    Q_EMIT draftChanged();
    // knobsChanged fires because the knob list follows the draft's type, which is now empty.
    Q_EMIT knobsChanged();
}

core::ProviderConfig ProvidersViewModel::draftConfig() const {
    core::ProviderConfig config;
    // An empty id marks a provider not yet stored.
    config.id = providersViewModelUtf8(editingId_);
    config.kind = kind_;
    const QString type = draft_.type.trimmed();
    config.type = providersViewModelUtf8(type);
    config.name = providersViewModelUtf8(draft_.name.trimmed());
    config.endpoint = providersViewModelUtf8(draft_.endpoint.trimmed());
    config.realtimeEndpoint = providersViewModelUtf8(draft_.realtimeEndpoint.trimmed());
    config.realtimeModel = providersViewModelUtf8(draft_.realtimeModel.trimmed());
    config.language = providersViewModelUtf8(draft_.language.trimmed());
    config.model = providersViewModelUtf8(draft_.model.trimmed());
    config.region = providersViewModelUtf8(draft_.region.trimmed());
    for (const core::ProviderKnob& knob : core::knobsFor(kind_, config.type)) {
        const QString name = qs(knob.name);
        const QString value = knobValue(name);
        // A knob at its fallback value is left out, so only changed knobs are stored. A knob with
        // fallback "0.7" and value "0.7" adds nothing.
        if (value != qs(knob.fallback)) config.params.emplace_back(knob.name, providersViewModelUtf8(value));
    }
    for (const auto& [name, value] : draft_.dialectParams) config.params.emplace_back(providersViewModelUtf8(name), providersViewModelUtf8(value));
    for (auto& pair : parseParams(draft_.params)) config.params.push_back(std::move(pair));
    config.modelsSeen = asNames(draft_.modelsSeen);
    // Only what will be stored counts: a token of blanks stores nothing.
    config.hasSecret = draft_.hasToken || !oneLineToken(draft_.token).isEmpty();
    config.enabled = draft_.switchedOn;
    config.isDefault = draft_.isDefault;
    config.isRealtimeDefault = draft_.isRealtimeDefault;
    if (kind_ == core::ProviderKind::asr) {
        // A recogniser stores only a live price, and only when its type streams; the wait and the
        // input and output prices are language-model fields.
        if (core::canStreamType(providersViewModelUtf8(draft_.type))) config.realtimePriceMicros = micros(draft_.realtimePrice);
    } else {
        config.readTimeoutSeconds = waitSeconds(draft_.waitMinutes);
        config.inPriceMicros = micros(draft_.inPrice);
        config.outPriceMicros = micros(draft_.outPrice);
    }
    return config;
}

void ProvidersViewModel::save() {
    if (!editing_ || !complete() || !saveAction_) return;
    saveAction_(draftConfig(), oneLineToken(draft_.token));
    // The editor closes as soon as the action has been called, and the typed token goes with the
    // draft.
    cancel();
}

void ProvidersViewModel::remove(const QString& id) {
    if (removeAction_) removeAction_(id);
    // Removing the row being edited also closes its editor, even when no remove action is set.
    if (editing_ && !id.isEmpty() && editingId_ == id) cancel();
}

void ProvidersViewModel::makeDefault(const QString& id, bool live, bool wanted) {
    const core::ProviderConfig* row = rowWithId(id);
    if (row == nullptr || !saveAction_) return;
    // Works on a copy of the row as last shown and changes only one flag.
    core::ProviderConfig copy = *row;
    (live ? copy.isRealtimeDefault : copy.isDefault) = wanted;
    saveAction_(std::move(copy), QString());  // an empty token leaves the stored one alone
}

}  // namespace kelvane::ui
