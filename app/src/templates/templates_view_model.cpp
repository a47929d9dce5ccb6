/*
 * View model for editing prompt templates. It shows stored templates as rows, offers translated
 * choice tables for kinds, shapes, language policies and turn policies, and keeps one Draft that
 * the setters change and built() turns back into a core::PromptTemplate. Data arrives through the
 * show* methods, and user actions leave through the hooks given to setActions. open, add, edit,
 * duplicate and cancel move the editor between states; editingId_ names the stored template being
 * edited, or is empty for a new one. Rows compare each template with the shipped template of the
 * same code, in the interface language, to mark edits.
 */
#include "kelvane/app/templates/templates_view_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>

#include "kelvane/app/providers/params_text.h"
#include "kelvane/core/ai/prompt_rendering.h"

namespace kelvane::ui {
namespace {

// An id stored as it is, paired with an English label marked for translation.
struct Label {
    const char* id;
    const char* label;
};

// Fixed labels are translated under the bare class name; "realtime" is no kind a person picks here.
constexpr const char* kTemplatesViewModelLabels = "TemplatesViewModel";

// The kinds a person may pick. kindTitle matches their ids against core::toString of a kind.
constexpr std::array<Label, 12> kKinds = {{
    {"summary", QT_TRANSLATE_NOOP("TemplatesViewModel", "Summary")},
    {"super_summary", QT_TRANSLATE_NOOP("TemplatesViewModel", "One-line summary")},
    {"action_items", QT_TRANSLATE_NOOP("TemplatesViewModel", "Action items")},
    {"score", QT_TRANSLATE_NOOP("TemplatesViewModel", "Assessment")},
    {"categorise", QT_TRANSLATE_NOOP("TemplatesViewModel", "Category")},
    {"tags", QT_TRANSLATE_NOOP("TemplatesViewModel", "Tags")},
    {"red_flags", QT_TRANSLATE_NOOP("TemplatesViewModel", "Red flags")},
    {"topics", QT_TRANSLATE_NOOP("TemplatesViewModel", "Topics")},
    {"entities", QT_TRANSLATE_NOOP("TemplatesViewModel", "Names and numbers")},
    {"translation", QT_TRANSLATE_NOOP("TemplatesViewModel", "Translation")},
    {"qa", QT_TRANSLATE_NOOP("TemplatesViewModel", "A question about the call")},
    {"custom", QT_TRANSLATE_NOOP("TemplatesViewModel", "Something of your own")},
}};
// Titles for the realtime kind and for any kind not listed in kKinds.
constexpr const char* kRealtimeTitle = QT_TRANSLATE_NOOP("TemplatesViewModel", "A live prompter");
constexpr const char* kOwnTitle = QT_TRANSLATE_NOOP("TemplatesViewModel", "Something of your own");

// "moments" is a shape of the core that nobody asks for by hand.
constexpr std::array<Label, 8> kShapes = {{
    {"plain", QT_TRANSLATE_NOOP("TemplatesViewModel", "A paragraph")},
    {"list", QT_TRANSLATE_NOOP("TemplatesViewModel", "A list of things to do")},
    {"labels", QT_TRANSLATE_NOOP("TemplatesViewModel", "Codes from a dictionary")},
    {"score", QT_TRANSLATE_NOOP("TemplatesViewModel", "A score, with reasons")},
    {"rubric", QT_TRANSLATE_NOOP("TemplatesViewModel", "Criteria judged one by one")},
    {"flags", QT_TRANSLATE_NOOP("TemplatesViewModel", "Occurrences, with the words and the moment")},
    {"qa", QT_TRANSLATE_NOOP("TemplatesViewModel", "An answer, with what it rests on")},
    {"json", QT_TRANSLATE_NOOP("TemplatesViewModel", "JSON of your own shape")},
}};

// Language policy ids. built() parses the chosen one back and keeps the template's policy when the
// text does not parse.
constexpr std::array<Label, 3> kPolicies = {{
    {"as_spoken", QT_TRANSLATE_NOOP("TemplatesViewModel", "Whatever was spoken")},
    {"interface", QT_TRANSLATE_NOOP("TemplatesViewModel", "The language of this program")},
    {"fixed", QT_TRANSLATE_NOOP("TemplatesViewModel", "One language, always")},
}};

// These labels are marked under the qualified class name and looked up through the class's own tr
// in turnPolicies. The other tables go through fixedLabel under the bare name instead.
constexpr std::array<Label, 3> kTurnPolicies = {{
    {"provider", QT_TRANSLATE_NOOP("kelvane::ui::TemplatesViewModel", "The recogniser decides")},
    {"silence", QT_TRANSLATE_NOOP("kelvane::ui::TemplatesViewModel", "After a pause")},
    {"manual", QT_TRANSLATE_NOOP("kelvane::ui::TemplatesViewModel", "Only when I ask")},
}};

// Compared with draft_.kind to tell a live prompter from every other kind.
const QString kRealtimeKind = QStringLiteral("realtime");

// Looks the text up under the bare context name used by the marks above.
QString fixedLabel(const char* templatesViewModelText) {
    return QCoreApplication::translate(kTemplatesViewModelLabels, templatesViewModelText);
}

template <std::size_t N>
QVariantList table(const std::array<Label, N>& labels, const std::function<QString(const char*)>& translate) {
    QVariantList list;
    for (const Label& l : labels)
        list << QVariantMap{{QStringLiteral("id"), QString::fromLatin1(l.id)},
                            {QStringLiteral("label"), translate(l.label)}};
    return list;
}

// Builds the QString from pointer and length, so the view does not need a terminating null.
QString templatesViewModelText(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// realtime has a title of its own. A kind whose name is not in kKinds is shown with the "of your
// own" title.
QString kindTitle(core::ArtifactKind kind) {
    if (kind == core::ArtifactKind::realtime) return fixedLabel(kRealtimeTitle);
    const std::string_view id = core::toString(kind);
    for (const Label& l : kKinds)
        if (id == l.id) return fixedLabel(l.label);
    return fixedLabel(kOwnTitle);
}

// Whether a stored template no longer says what the shipped one of its code says.
bool edited(const core::PromptTemplate& stored, const std::vector<core::PromptTemplate>& shipped) {
    // A template with no code, or with a code no shipped template has, never counts as edited.
    // Only body, system and shape are compared, so a renamed template is not marked.
    if (stored.code.empty()) return false;
    const auto original = std::find_if(shipped.begin(), shipped.end(),
                                       [&](const core::PromptTemplate& t) { return t.code == stored.code; });
    if (original == shipped.end()) return false;
    return stored.body != original->body || stored.system != original->system || stored.shape != original->shape;
}

}  // namespace

TemplatesViewModel::TemplatesViewModel(QObject* parent) : QObject(parent) {}

void TemplatesViewModel::setActions(SaveHook save, RemoveHook remove, PreviewHook preview, RefreshHook refresh,
                                    RestoreHook restore, OrderHook order) {
    onSave_ = std::move(save);
    onRemove_ = std::move(remove);
    onPreview_ = std::move(preview);
    onRefresh_ = std::move(refresh);
    onRestore_ = std::move(restore);
    onOrder_ = std::move(order);
    // Setting the hooks immediately asks for fresh data when a refresh hook is given.
    if (onRefresh_) onRefresh_();
}

void TemplatesViewModel::setUiLanguage(const QString& language) {
    // An empty or unchanged language is ignored. A new one changes which shipped texts the rows
    // and restore compare against, so both rows and draft are announced again.
    if (language.isEmpty() || language == uiLanguage_) return;
    uiLanguage_ = language;
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

void TemplatesViewModel::showTemplates(std::vector<core::PromptTemplate> templates) {
    templates_ = std::move(templates);
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

void TemplatesViewModel::showModels(std::vector<core::ProviderConfig> models) {
    models_ = std::move(models);
    Q_EMIT modelsChanged();
}

void TemplatesViewModel::showRecognisers(std::vector<core::ProviderConfig> recognisers) {
    recognisers_ = std::move(recognisers);
    Q_EMIT recognisersChanged();
}

void TemplatesViewModel::showTaxonomy(std::vector<core::TaxonomyEntry> instructions) {
    instructionEntries_ = std::move(instructions);
    // The rows' shape labels follow the instruction entries too.
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

// The preview, its problem and its source are replaced together and announced with one signal.
void TemplatesViewModel::showPreview(QString preview, QString problem, QString source) {
    preview_ = std::move(preview);
    previewProblem_ = std::move(problem);
    previewSource_ = std::move(source);
    Q_EMIT previewChanged();
}

QVariantList TemplatesViewModel::rowsNow() const {
    return rowsOf(false);
}

QVariantList TemplatesViewModel::realtimeRows() const {
    return rowsOf(true);
}

QVariantList TemplatesViewModel::rowsOf(bool realtimeList) const {
    // The shipped set is fetched once per call, in the interface language, and used by edited for
    // every row.
    const std::vector<core::PromptTemplate> shipped = core::shippedTemplates(uiLanguage_.toStdString());
    QVariantList rows;
    for (const core::PromptTemplate& t : templates_) {
        // One pass serves both lists: realtime templates go only to realtimeRows and the rest only
        // to rowsNow, both in stored order.
        if (core::isRealtime(t) != realtimeList) continue;
        const QString shapeText = templatesViewModelText(core::toString(t.shape));
        rows << QVariantMap{{QStringLiteral("id"), QString::fromStdString(t.id)},
                            {QStringLiteral("code"), QString::fromStdString(t.code)},
                            {QStringLiteral("name"), QString::fromStdString(t.name)},
                            {QStringLiteral("kind"), templatesViewModelText(core::toString(t.kind))},
                            {QStringLiteral("kindLabel"), kindTitle(t.kind)},
                            {QStringLiteral("shape"), shapeText},
                            {QStringLiteral("shapeLabel"), shapeTitle(shapeText)},
                            {QStringLiteral("enabled"), t.enabled},
                            {QStringLiteral("builtIn"), t.builtIn},
                            {QStringLiteral("edited"), edited(t, shipped)}};
    }
    return rows;
}

QVariantList TemplatesViewModel::kinds() const {
    // kKinds has no realtime entry, so this picker cannot choose it; addRealtime sets that kind
    // directly.
    return table(kKinds, fixedLabel);
}

// Labels come through shapeTitle, so a taxonomy entry's title wins over the fixed label.
QVariantList TemplatesViewModel::shapes() const {
    QVariantList list;
    for (const Label& l : kShapes) {
        const QString id = QString::fromLatin1(l.id);
        list << QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("label"), shapeTitle(id)}};
    }
    return list;
}

QVariantList TemplatesViewModel::policies() const {
    return table(kPolicies, fixedLabel);
}

QVariantList TemplatesViewModel::turnPolicies() const {
    // Each label is translated at call time, so a retranslation shows up on the next read.
    return table(kTurnPolicies, [](const char* label) { return tr(label); });
}

// Each known placeholder is wrapped in double braces, as it is written in a body.
QStringList TemplatesViewModel::placeholders() const {
    QStringList names;
    for (std::string_view name : core::knownPlaceholders())
        names << QStringLiteral("{{") + templatesViewModelText(name) + QStringLiteral("}}");
    return names;
}

QVariantList TemplatesViewModel::models() const {
    // The first entry, with an empty id, stands for the default model. Disabled providers are left
    // out, and a nameless one is labelled by its model.
    QVariantList list{QVariantMap{{QStringLiteral("id"), QString()}, {QStringLiteral("label"), tr("Default")}}};
    for (const core::ProviderConfig& p : models_) {
        if (!p.enabled) continue;
        list << QVariantMap{{QStringLiteral("id"), QString::fromStdString(p.id)},
                            {QStringLiteral("label"), QString::fromStdString(p.name.empty() ? p.model : p.name)}};
    }
    return list;
}

QVariantList TemplatesViewModel::recognisers() const {
    // Built the same way as models, except that a nameless recogniser is labelled by its type.
    QVariantList list{QVariantMap{{QStringLiteral("id"), QString()}, {QStringLiteral("label"), tr("Default")}}};
    for (const core::ProviderConfig& p : recognisers_) {
        if (!p.enabled) continue;
        list << QVariantMap{{QStringLiteral("id"), QString::fromStdString(p.id)},
                            {QStringLiteral("label"), QString::fromStdString(p.name.empty() ? p.type : p.name)}};
    }
    return list;
}

QVariantList TemplatesViewModel::instructions() const {
    // Retired entries and the instruction that belongs to the draft's own shape are left out; an
    // unknown shape hides none. chosen marks the codes already in the draft.
    const std::optional<core::AnswerShape> shape = core::parseAnswerShape(draft_.shape.toStdString());
    const std::string ownCode = shape ? std::string(core::instructionCode(*shape)) : std::string();
    QVariantList list;
    for (const core::TaxonomyEntry& e : instructionEntries_) {
        if (e.retired() || e.code == ownCode) continue;
        const QString code = QString::fromStdString(e.code);
        list << QVariantMap{{QStringLiteral("id"), code},
                            {QStringLiteral("label"), QString::fromStdString(e.title)},
                            {QStringLiteral("chosen"), draft_.instructionCodes.contains(code)}};
    }
    return list;
}

bool TemplatesViewModel::realtime() const {
    // Only the kind decides this, so the other realtime fields have no effect on it.
    return draft_.kind == kRealtimeKind;
}

bool TemplatesViewModel::asksAModel() const {
    // A body of only whitespace counts as no body.
    return !draft_.body.trimmed().isEmpty();
}

QString TemplatesViewModel::refusal() const {
    // Renders the built template with an empty context and reports the first unknown placeholder.
    // An empty result means none was found.
    const core::RenderedPrompt filled = core::renderPrompt(built(), core::PromptContext{}, {});
    if (filled.invalidPlaceholders.empty()) return {};
    return tr("There is no such placeholder as {{%1}}. What there is, is under the box.")
        .arg(QString::fromStdString(filled.invalidPlaceholders.front()));
}

bool TemplatesViewModel::complete() const {
    // A realtime draft may have an empty body, but any other draft needs one. A name and the
    // absence of unknown placeholders are always required.
    if (!realtime() && draft_.body.trimmed().isEmpty()) return false;
    if (draft_.name.trimmed().isEmpty()) return false;
    return refusal().isEmpty();
}

bool TemplatesViewModel::restorable() const {
    // Restorable only when the draft has a code, a shipped template exists for it in the interface
    // language, and the body or system differs. Shape and name are not compared, though restore
    // resets them.
    if (draft_.code.isEmpty()) return false;
    const std::optional<core::PromptTemplate> shipped =
        core::shippedTemplate(draft_.code.toStdString(), uiLanguage_.toStdString());
    if (!shipped) return false;
    return draft_.body != QString::fromStdString(shipped->body) ||
           draft_.system != QString::fromStdString(shipped->system);
}

// Maps a shape name to its instruction code and finds the taxonomy entry with that code. An
// unknown shape, or a code with no entry, gives null. The pointer points into instructionEntries_
// and lasts until showTaxonomy replaces it.
const core::TaxonomyEntry* TemplatesViewModel::shapeEntry(const QString& shape) const {
    const std::optional<core::AnswerShape> known = core::parseAnswerShape(shape.toStdString());
    if (!known) return nullptr;
    const std::string_view code = core::instructionCode(*known);
    for (const core::TaxonomyEntry& e : instructionEntries_)
        if (e.code == code) return &e;
    return nullptr;
}

QString TemplatesViewModel::shapeInstructionTitle() const {
    const core::TaxonomyEntry* entry = shapeEntry(draft_.shape);
    return entry ? QString::fromStdString(entry->title) : QString();
}

// Prefers a non-empty taxonomy title, then the fixed label, and finally falls back to the shape
// name itself.
QString TemplatesViewModel::shapeTitle(const QString& shape) const {
    const core::TaxonomyEntry* entry = shapeEntry(shape);
    if (entry && !entry->title.empty()) return QString::fromStdString(entry->title);
    for (const Label& l : kShapes)
        if (shape == QLatin1String(l.id)) return fixedLabel(l.label);
    return shape;
}

void TemplatesViewModel::retranslated() {
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

// Returns a pointer into templates_, valid until showTemplates replaces the vector. An empty id
// finds nothing.
const core::PromptTemplate* TemplatesViewModel::held(const QString& id) const {
    if (id.isEmpty()) return nullptr;
    const std::string wanted = id.toStdString();
    const auto found = std::find_if(templates_.begin(), templates_.end(),
                                    [&](const core::PromptTemplate& t) { return t.id == wanted; });
    return found == templates_.end() ? nullptr : &*found;
}

void TemplatesViewModel::open(const core::PromptTemplate* from) {
    // The whole draft and the preview are reset first, so a null template opens a new one with
    // Draft's defaults.
    draft_ = Draft{};
    preview_.clear();
    previewProblem_.clear();
    if (from) {
        draft_.name = QString::fromStdString(from->name);
        draft_.kind = templatesViewModelText(core::toString(from->kind));
        draft_.shape = templatesViewModelText(core::toString(from->shape));
        draft_.system = QString::fromStdString(from->system);
        draft_.body = QString::fromStdString(from->body);
        draft_.policy = templatesViewModelText(core::toString(from->languagePolicy));
        draft_.language = QString::fromStdString(from->language);
        draft_.params = paramsText(from->params);
        draft_.providerId = QString::fromStdString(from->providerId);
        for (const std::string& code : from->instructions) draft_.instructionCodes << QString::fromStdString(code);
        draft_.realtimeNear = from->realtimeNear;
        draft_.asrProviderId = QString::fromStdString(from->asrProviderId);
        draft_.turnPolicy = templatesViewModelText(core::toString(from->turnPolicy));
        draft_.switchedOn = from->enabled;
        draft_.builtIn = from->builtIn;
        draft_.code = QString::fromStdString(from->code);
        // editingId_ ties saving to this stored template, and built() starts from its current
        // copy.
        editingId_ = QString::fromStdString(from->id);
    } else {
        // An empty editingId_ makes built() treat the draft as new and give it the next position.
        editingId_.clear();
    }
    editing_ = true;
    Q_EMIT editingChanged();
    Q_EMIT draftChanged();
    Q_EMIT previewChanged();
}

void TemplatesViewModel::add() {
    open(nullptr);
    // A new template starts with the transcript placeholder as its whole body.
    draft_.body = QStringLiteral("{{transcript}}");
    Q_EMIT draftChanged();
}

void TemplatesViewModel::addRealtime() {
    // Builds on add by setting kind realtime, body {{reply}} and realtimeNear; each setter emits
    // draftChanged again.
    add();
    setKind(kRealtimeKind);
    setBody(QStringLiteral("{{reply}}"));
    setRealtimeNear(true);
}

void TemplatesViewModel::edit(const QString& id) {
    // An unknown id leaves the editor as it was.
    if (const core::PromptTemplate* t = held(id)) open(t);
}

void TemplatesViewModel::cancel() {
    // Closing an editor that is not open emits nothing.
    if (!editing_) return;
    editing_ = false;
    editingId_.clear();
    draft_ = Draft{};
    preview_.clear();
    previewProblem_.clear();
    Q_EMIT editingChanged();
    Q_EMIT draftChanged();
    Q_EMIT previewChanged();
}

core::PromptTemplate TemplatesViewModel::built() const {
    // Starts from the stored template being edited, so fields the draft does not hold, such as id
    // and position, carry over. A new template starts from defaults. Text fields are trimmed, and
    // kind, shape, policy and turn policy keep the base value when the draft text does not parse.
    const core::PromptTemplate* start = held(editingId_);
    core::PromptTemplate t = start ? *start : core::PromptTemplate{};
    t.name = draft_.name.trimmed().toStdString();
    t.system = draft_.system.trimmed().toStdString();
    t.body = draft_.body.trimmed().toStdString();
    if (const auto kind = core::parseArtifactKind(draft_.kind.toStdString())) t.kind = *kind;
    if (const auto shape = core::parseAnswerShape(draft_.shape.toStdString())) t.shape = *shape;
    if (const auto policy = core::parseLanguagePolicy(draft_.policy.toStdString())) t.languagePolicy = *policy;
    if (const auto turns = core::parseTurnPolicy(draft_.turnPolicy.toStdString())) t.turnPolicy = *turns;
    t.language = draft_.language.trimmed().toStdString();
    t.params = parseParams(draft_.params);
    t.providerId = draft_.providerId.toStdString();
    t.asrProviderId = draft_.asrProviderId.toStdString();
    t.code = draft_.code.toStdString();
    t.instructions.clear();
    for (const QString& code : draft_.instructionCodes) t.instructions.push_back(code.toStdString());
    t.realtimeNear = draft_.realtimeNear;
    t.enabled = draft_.switchedOn;
    t.builtIn = draft_.builtIn;
    // realtimeMode is derived from the finished template rather than kept in the draft.
    t.realtimeMode = core::modeFor(t);
    // A new template goes after the highest position in its own list. If the others have positions
    // 0, 3 and 5, it gets 6; if there are none, it gets 0.
    if (editingId_.isEmpty()) {
        std::optional<std::int32_t> highest;
        for (const core::PromptTemplate& other : templates_)
            if (core::isRealtime(other) == core::isRealtime(t))
                highest = std::max(highest.value_or(other.position), other.position);
        t.position = highest ? *highest + 1 : 0;
    }
    return t;
}

void TemplatesViewModel::save() {
    if (!editing_ || !complete()) return;
    // The template is built before cancel clears the draft and editingId_, both of which built
    // depends on.
    core::PromptTemplate t = built();
    cancel();
    if (onSave_) onSave_(std::move(t));
}

void TemplatesViewModel::remove(const QString& id) {
    // Removing the template under edit closes the editor first.
    if (id == editingId_) cancel();
    if (onRemove_) onRemove_(id);
}

void TemplatesViewModel::move(const QString& id, int delta) {
    // Collects the ids of the moved template's list, swaps the template with its neighbour, and
    // sends every id with its new index. For example, a, b, c with b moved up gives (b,0), (a,1),
    // (c,2). Only the sign of delta matters; a move past either end sends nothing.
    if (!onOrder_ || delta == 0) return;
    const core::PromptTemplate* moved = held(id);
    if (!moved) return;
    const bool live = core::isRealtime(*moved);
    std::vector<std::string> list;
    for (const core::PromptTemplate& t : templates_)
        if (core::isRealtime(t) == live) list.push_back(t.id);
    const auto at = static_cast<std::ptrdiff_t>(
        std::find(list.begin(), list.end(), moved->id) - list.begin());
    const std::ptrdiff_t target = delta < 0 ? at - 1 : at + 1;
    if (target < 0 || target >= static_cast<std::ptrdiff_t>(list.size())) return;
    std::swap(list[static_cast<std::size_t>(at)], list[static_cast<std::size_t>(target)]);
    std::vector<std::pair<std::string, int>> positions;
    positions.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) positions.emplace_back(list[i], static_cast<int>(i));
    onOrder_(std::move(positions));
}

void TemplatesViewModel::duplicate() {
    if (!editing_) return;
    // Turns the draft into a new template, with no code, not built in and no editingId_, so save
    // adds a copy instead of overwriting.
    draft_.name = tr("%1 (a copy)").arg(draft_.name);
    draft_.code.clear();
    draft_.builtIn = false;
    editingId_.clear();
    preview_.clear();
    previewProblem_.clear();
    Q_EMIT editingChanged();
    Q_EMIT draftChanged();
    Q_EMIT previewChanged();
}

void TemplatesViewModel::restore() {
    // Resets system, body, shape and name to the shipped text in the interface language. Other
    // fields stay as edited, and a code with no shipped template changes nothing.
    const std::optional<core::PromptTemplate> shipped =
        core::shippedTemplate(draft_.code.toStdString(), uiLanguage_.toStdString());
    if (!shipped) return;
    draft_.system = QString::fromStdString(shipped->system);
    draft_.body = QString::fromStdString(shipped->body);
    draft_.shape = templatesViewModelText(core::toString(shipped->shape));
    draft_.name = QString::fromStdString(shipped->name);
    Q_EMIT draftChanged();
}

void TemplatesViewModel::askForPreview() {
    // The hook receives what save would store, even for an incomplete draft.
    if (onPreview_) onPreview_(built());
}

void TemplatesViewModel::restoreEverything() {
    if (!onRestore_) return;
    // Any open edit is dropped before the hook restores the templates.
    cancel();
    onRestore_();
}

// Returns a small map for a single template, empty when the id is not held.
QVariantMap TemplatesViewModel::rowFor(const QString& id) const {
    const core::PromptTemplate* t = held(id);
    if (!t) return {};
    return {{QStringLiteral("id"), QString::fromStdString(t->id)},
            {QStringLiteral("name"), QString::fromStdString(t->name)},
            {QStringLiteral("builtIn"), t->builtIn}};
}

// Assigns and emits draftChanged only on a real change, so repeated values cause no refresh.
template <typename T>
void TemplatesViewModel::assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Q_EMIT draftChanged();
}

void TemplatesViewModel::setName(const QString& value) {
    assign(draft_.name, value);
}

void TemplatesViewModel::setKind(const QString& value) {
    assign(draft_.kind, value);
}

void TemplatesViewModel::setShape(const QString& value) {
    assign(draft_.shape, value);
}

void TemplatesViewModel::setSystem(const QString& value) {
    assign(draft_.system, value);
}

void TemplatesViewModel::setBody(const QString& value) {
    assign(draft_.body, value);
}

void TemplatesViewModel::setPolicy(const QString& value) {
    assign(draft_.policy, value);
}

void TemplatesViewModel::setLanguage(const QString& value) {
    assign(draft_.language, value);
}

void TemplatesViewModel::setParams(const QString& value) {
    assign(draft_.params, value);
}

void TemplatesViewModel::setProviderId(const QString& value) {
    assign(draft_.providerId, value);
}

void TemplatesViewModel::toggleInstruction(const QString& code, bool wanted) {
    // Changes the list only when membership changes; removeAll also clears duplicates that came in
    // through open.
    if (draft_.instructionCodes.contains(code) == wanted) return;
    if (wanted)
        draft_.instructionCodes << code;
    else
        draft_.instructionCodes.removeAll(code);
    Q_EMIT draftChanged();
}

void TemplatesViewModel::setSwitchedOn(bool value) {
    assign(draft_.switchedOn, value);
}

void TemplatesViewModel::setRealtimeNear(bool value) {
    assign(draft_.realtimeNear, value);
}

void TemplatesViewModel::setAsrProviderId(const QString& value) {
    assign(draft_.asrProviderId, value);
}

void TemplatesViewModel::setTurnPolicy(const QString& value) {
    assign(draft_.turnPolicy, value);
}

}  // namespace kelvane::ui
