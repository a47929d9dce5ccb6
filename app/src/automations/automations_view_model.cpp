/*
 * Presents automation rules to a Qt interface and edits one rule at a time in draft_. Fixed tables
 * of actions, operators and fields supply the choice lists, and each field carries the operators
 * it allows; labels are translated at each read. Taxonomy, accounts and prompts arrive through the
 * show calls and supply value choices and names. openDraft loads a rule, or a blank one for add,
 * into draft_; the setters change it; save builds a core::Automation on top of the held rule and
 * hands it to the save hook. toggle and moveBy pass changed copies straight to the same hook.
 * rules_ changes only through showAutomations, never through save, toggle or moveBy.
 */
#include "kelvane/app/automations/automations_view_model.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

namespace kelvane::ui {
namespace {

using core::ConditionOp;

// The editor's fixed tables; their labels are translated at every read under the bare class name.
constexpr const char* kContext = "AutomationsViewModel";

// id is the stable key a rule stores. label is the untranslated source text, which translated()
// looks up under kContext.
struct Entry {
    const char* id;
    const char* label;
};

// Listed in this order by actions(), since listOf walks the table front to back.
constexpr std::array<Entry, 4> kActions{{
    {"transcribe", QT_TRANSLATE_NOOP("AutomationsViewModel", "transcribe it")},
    {"generate", QT_TRANSLATE_NOOP("AutomationsViewModel", "ask a model")},
    {"tag", QT_TRANSLATE_NOOP("AutomationsViewModel", "put a tag on it")},
    {"stop", QT_TRANSLATE_NOOP("AutomationsViewModel", "stop, and run no more rules")},
}};

// present and absent take no value except on tag and red_flag fields, as valueKindFor decides.
constexpr std::array<Entry, 7> kOperators{{
    {"is", QT_TRANSLATE_NOOP("AutomationsViewModel", "is")},
    {"is_not", QT_TRANSLATE_NOOP("AutomationsViewModel", "is not")},
    {"contains", QT_TRANSLATE_NOOP("AutomationsViewModel", "contains")},
    {"at_least", QT_TRANSLATE_NOOP("AutomationsViewModel", "is at least")},
    {"at_most", QT_TRANSLATE_NOOP("AutomationsViewModel", "is at most")},
    {"present", QT_TRANSLATE_NOOP("AutomationsViewModel", "there is one")},
    {"absent", QT_TRANSLATE_NOOP("AutomationsViewModel", "there is none")},
}};

// operators holds ids from kOperators that make sense for the field. The first one is the default
// setConditionField falls back to.
struct FieldEntry {
    const char* id;
    const char* label;
    std::vector<std::string_view> operators;
};

// A function-local static because a vector of vectors cannot be constexpr. It is built once, on
// the first call.
const std::vector<FieldEntry>& fieldTable() {
    static const std::vector<FieldEntry> table{
        {"category", QT_TRANSLATE_NOOP("AutomationsViewModel", "the category"), {"is", "is_not", "present", "absent"}},
        {"tag", QT_TRANSLATE_NOOP("AutomationsViewModel", "the tags"), {"present", "absent"}},
        {"red_flag", QT_TRANSLATE_NOOP("AutomationsViewModel", "the red flags"), {"present", "absent"}},
        {"direction", QT_TRANSLATE_NOOP("AutomationsViewModel", "the direction"), {"is", "is_not"}},
        {"account", QT_TRANSLATE_NOOP("AutomationsViewModel", "the account"), {"is", "is_not"}},
        {"duration", QT_TRANSLATE_NOOP("AutomationsViewModel", "the length in seconds"), {"at_least", "at_most"}},
        {"number", QT_TRANSLATE_NOOP("AutomationsViewModel", "the number"), {"is", "is_not", "contains"}},
        {"language", QT_TRANSLATE_NOOP("AutomationsViewModel", "the language spoken"),
         {"is", "is_not", "present", "absent"}},
        {"hour", QT_TRANSLATE_NOOP("AutomationsViewModel", "the hour it started"), {"at_least", "at_most", "is"}},
        {"source", QT_TRANSLATE_NOOP("AutomationsViewModel", "where it came from"), {"is", "is_not"}},
    };
    return table;
}

// A linear search by id. An unknown field gives nullptr, and callers then fall back to all
// operators or leave the operator alone.
const FieldEntry* fieldEntry(const QString& field) {
    for (const auto& entry : fieldTable())
        if (field == QLatin1String(entry.id)) return &entry;
    return nullptr;
}

// Uses the same context string as the QT_TRANSLATE_NOOP marks, so the marked labels are found.
QString translated(const char* label) { return QCoreApplication::translate(kContext, label); }

template <typename Table>
QVariantList listOf(const Table& table) {
    QVariantList list;
    for (const auto& entry : table)
        list.push_back(QVariantMap{{"id", QString::fromLatin1(entry.id)}, {"label", translated(entry.label)}});
    return list;
}

// An id with no entry comes back unchanged, so unknown ids show raw.
template <typename Table>
QString labelIn(const Table& table, const QString& id) {
    for (const auto& entry : table)
        if (id == QLatin1String(entry.id)) return translated(entry.label);
    return id;
}

// Any action other than transcribe, tag or stop gets the generate label, including an empty or
// unknown string.
QString actionLabel(const QString& action) {
    if (action == "transcribe" || action == "tag" || action == "stop") return labelIn(kActions, action);
    return labelIn(kActions, QStringLiteral("generate"));
}

QString qt(const std::string& text) { return QString::fromStdString(text); }
// The length is passed explicitly because a string_view need not be null-terminated.
QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Skips entries with no code or that are retired. The label falls back to the code when the title
// is empty.
QVariantList entriesOf(const std::vector<core::TaxonomyEntry>& entries) {
    QVariantList list;
    for (const auto& entry : entries) {
        if (entry.code.empty() || entry.retired()) continue;
        list.push_back(QVariantMap{{"id", qt(entry.code)}, {"label", qt(entry.title.empty() ? entry.code : entry.title)}});
    }
    return list;
}

}  // namespace

AutomationsViewModel::AutomationsViewModel(QObject* parent) : QObject(parent) {}

// One map per held rule, in rules_ order, each with its sentence built by ruleSentence.
QVariantList AutomationsViewModel::rows() const {
    QVariantList list;
    for (const auto& rule : rules_) {
        list.push_back(QVariantMap{{"id", qt(rule.id)},
                                   {"code", qt(rule.code)},
                                   {"name", qt(rule.name)},
                                   {"enabled", rule.enabled},
                                   {"builtIn", rule.builtIn},
                                   {"sentence", ruleSentence(rule)}});
    }
    return list;
}

QVariantList AutomationsViewModel::actions() const { return listOf(kActions); }
QVariantList AutomationsViewModel::fields() const { return listOf(fieldTable()); }
QVariantList AutomationsViewModel::operators() const { return listOf(kOperators); }

// Only enabled prompts that have a code can be chosen.
QVariantList AutomationsViewModel::prompts() const {
    QVariantList list;
    for (const auto& prompt : prompts_) {
        if (!prompt.enabled || prompt.code.empty()) continue;
        list.push_back(QVariantMap{{"id", qt(prompt.code)}, {"label", qt(prompt.name)}});
    }
    return list;
}

// Reads the draft's conditions, not those of the saved rule.
QVariantList AutomationsViewModel::conditions() const {
    QVariantList list;
    for (const auto& condition : draft_.conditions) {
        list.push_back(QVariantMap{{"field", qt(core::toString(condition.field))},
                                   {"op", qt(core::toString(condition.op))},
                                   {"value", qt(condition.value)}});
    }
    return list;
}

// The name must be non-blank after trimming. generate also needs a template code, and tag a
// non-blank tag. Any other action, including an empty one, needs only the name.
bool AutomationsViewModel::complete() const {
    if (draft_.name.trimmed().isEmpty()) return false;
    if (draft_.action == "generate") return !draft_.templateCode.isEmpty();
    if (draft_.action == "tag") return !draft_.tagCode.trimmed().isEmpty();
    return true;
}

// Describes the draft as save would store it, because it goes through buildRule.
QString AutomationsViewModel::sentence() const { return ruleSentence(buildRule()); }

// Re-emits these signals so bindings re-read every translated label.
void AutomationsViewModel::retranslated() {
    Q_EMIT rowsChanged();
    Q_EMIT promptsChanged();
    Q_EMIT draftChanged();
}

// An unknown field is offered every operator. A known one gets its own subset in table order,
// labelled from kOperators.
QVariantList AutomationsViewModel::operatorsFor(const QString& field) const {
    const FieldEntry* entry = fieldEntry(field);
    if (entry == nullptr) return operators();
    QVariantList list;
    for (const auto op : entry->operators) {
        const QString id = qt(op);
        list.push_back(QVariantMap{{"id", id}, {"label", labelIn(kOperators, id)}});
    }
    return list;
}

// direction and source have fixed lists, while category, tag, red_flag and account come from data
// pushed in. Every other field, such as duration, number, language and hour, gets an empty list.
QVariantList AutomationsViewModel::valuesFor(const QString& field) const {
    if (field == "category") return entriesOf(categories_);
    if (field == "tag") return entriesOf(tags_);
    if (field == "red_flag") return entriesOf(redFlags_);
    if (field == "direction")
        return {QVariantMap{{"id", "in"}, {"label", tr("incoming")}},
                QVariantMap{{"id", "out"}, {"label", tr("outgoing")}}};
    if (field == "source")
        return {QVariantMap{{"id", "native"}, {"label", tr("this phone")}},
                QVariantMap{{"id", "external"}, {"label", tr("another application")}}};
    if (field == "account") {
        QVariantList list;
        for (const auto& [id, label] : accounts_)
            list.push_back(QVariantMap{{"id", id}, {"label", label.isEmpty() ? id : label}});
        return list;
    }
    return {};
}

// Examples: category with present gives "none"; tag with present gives "choice", because it names
// which tag; duration with at_least gives "number"; number with contains gives "text".
QString AutomationsViewModel::valueKindFor(const QString& field, const QString& op) const {
    if ((op == "present" || op == "absent") && field != "tag" && field != "red_flag") return QStringLiteral("none");
    if (field == "duration" || field == "hour") return QStringLiteral("number");
    if (field == "tag" || field == "red_flag" || field == "category" || field == "direction" || field == "account" ||
        field == "source")
        return QStringLiteral("choice");
    return QStringLiteral("text");
}

QString AutomationsViewModel::sentenceFor(const QString& id) const {
    const core::Automation* rule = held(id);
    return rule == nullptr ? QString() : ruleSentence(*rule);
}

// Falls back to the raw value when the field offers no matching id, as happens for typed text and
// numbers.
QString AutomationsViewModel::valueLabel(const QString& field, const QString& value) const {
    for (const auto& item : valuesFor(field)) {
        const QVariantMap map = item.toMap();
        if (map.value("id").toString() == value) return map.value("label").toString();
    }
    return value;
}

// For example, a direction condition "is" with value "in" on a transcribe rule reads "If the
// direction is incoming, transcribe it". A present or absent condition with no value reads like
// "the category: there is one".
QString AutomationsViewModel::ruleSentence(const core::Automation& rule) const {
    QStringList parts;
    for (const auto& condition : rule.conditions) {
        const QString field = qt(core::toString(condition.field));
        const QString op = qt(core::toString(condition.op));
        const QString fieldLabel = labelIn(fieldTable(), field);
        const QString opLabel = labelIn(kOperators, op);
        if ((condition.op == ConditionOp::present || condition.op == ConditionOp::absent) && condition.value.empty()) {
            parts.push_back(tr("%1: %2").arg(fieldLabel, opLabel));
        } else {
            parts.push_back(tr("%1 %2 %3").arg(fieldLabel, opLabel, valueLabel(field, qt(condition.value))));
        }
    }
    QString action = actionLabel(qt(core::toString(rule.action)));
    // The generate action names the prompt by its name when prompts_ holds it, and by its code
    // otherwise.
    if (rule.action == core::Action::generate && !rule.templateCode.empty()) {
        QString name = qt(rule.templateCode);
        const auto found = std::find_if(prompts_.begin(), prompts_.end(),
                                        [&](const core::PromptTemplate& p) { return p.code == rule.templateCode; });
        if (found != prompts_.end()) name = qt(found->name);
        action = tr("%1: %2").arg(action, name);
    } else if (rule.action == core::Action::tag && !rule.tagCode.empty()) {
        action = tr("%1: %2").arg(action, qt(rule.tagCode));
    }
    // A rule with no conditions is described by its action alone.
    if (parts.isEmpty()) return action;
    return tr("If %1, %2").arg(parts.join(tr(", and ")), action);
}

// Returns a pointer into rules_, which stays valid only until showAutomations replaces the vector.
const core::Automation* AutomationsViewModel::held(const QString& id) const {
    const std::string wanted = id.toStdString();
    const auto found =
        std::find_if(rules_.begin(), rules_.end(), [&](const core::Automation& rule) { return rule.id == wanted; });
    return found == rules_.end() ? nullptr : &*found;
}

// The draft is reset first, so a new rule starts from Draft defaults. In that case only the given
// ordinal is set.
void AutomationsViewModel::openDraft(const core::Automation* from, const QString& id, std::int32_t ordinal) {
    draft_ = Draft{};
    if (from != nullptr) {
        draft_.name = qt(from->name);
        draft_.templateCode = qt(from->templateCode);
        draft_.tagCode = qt(from->tagCode);
        draft_.switchedOn = from->enabled;
        draft_.conditions = from->conditions;
        draft_.code = from->code;
        draft_.builtIn = from->builtIn;
        draft_.ordinal = from->ordinal;
        draft_.action = qt(core::toString(from->action));
    } else {
        draft_.ordinal = ordinal;
    }
    editingId_ = id;
    editing_ = true;
    Q_EMIT editingChanged();
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

// A new rule gets an ordinal 10 past the last held rule's, or 0 when none is held; for example,
// last ordinal 30 gives 40. Its editing id is empty, so buildRule starts from a default
// Automation.
void AutomationsViewModel::add() { openDraft(nullptr, QString(), rules_.empty() ? 0 : rules_.back().ordinal + 10); }

void AutomationsViewModel::edit(const QString& id) {
    const core::Automation* rule = held(id);
    if (rule == nullptr) return;
    const core::Automation copy = *rule;
    openDraft(&copy, qt(copy.id), copy.ordinal);
}

// Reopens the editor on a rule that saving refused. buildRule then bases on the held rule with
// that id, if one is held.
void AutomationsViewModel::saveRefused(core::Automation rule) { openDraft(&rule, qt(rule.id), rule.ordinal); }

void AutomationsViewModel::cancel() {
    if (!editing_) return;
    editing_ = false;
    editingId_.clear();
    draft_ = Draft{};
    Q_EMIT editingChanged();
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

// Starting from the held rule keeps fields the draft does not carry, such as id. An action string
// that does not parse leaves the base rule's action unchanged.
core::Automation AutomationsViewModel::buildRule() const {
    const core::Automation* base = editingId_.isEmpty() ? nullptr : held(editingId_);
    core::Automation rule = base != nullptr ? *base : core::Automation{};
    rule.name = draft_.name.trimmed().toStdString();
    if (const auto action = core::parseAction(draft_.action.toStdString())) rule.action = *action;
    rule.templateCode = draft_.templateCode.toStdString();
    rule.tagCode = draft_.tagCode.trimmed().toStdString();
    rule.enabled = draft_.switchedOn;
    rule.code = draft_.code;
    rule.builtIn = draft_.builtIn;
    rule.ordinal = draft_.ordinal;
    rule.conditions = draft_.conditions;
    for (auto& condition : rule.conditions) condition.value = qt(condition.value).trimmed().toStdString();
    // The editor has written the conditions anew, so what could not be read of them is no longer stored.
    rule.damaged = false;
    return rule;
}

// The rule is built before cancel() because cancel clears editingId_ and draft_, which buildRule
// reads.
void AutomationsViewModel::save() {
    if (!editing_ || !complete()) return;
    core::Automation rule = buildRule();
    cancel();
    if (save_) save_(std::move(rule));
}

// Closes the editor first when the rule being removed is the one open.
void AutomationsViewModel::remove(const QString& id) {
    if (editing_ && id == editingId_) cancel();
    if (remove_) remove_(id);
}

// Does nothing when the state is already as asked or no save hook is set. The saved copy shows in
// rules_ only once showAutomations brings it back.
void AutomationsViewModel::toggle(const QString& id, bool on) {
    const core::Automation* rule = held(id);
    if (rule == nullptr || rule->enabled == on || !save_) return;
    core::Automation copy = *rule;
    copy.enabled = on;
    save_(std::move(copy));
}

// Finds the rule's index by pointer arithmetic and swaps ordinals with the rule at index+by, then
// saves both. For example, indexes 1 and 2 with ordinals 10 and 20 and by = 1 save the first with
// 20 and the second with 10. A target index outside rules_ does nothing.
void AutomationsViewModel::moveBy(const QString& id, int by) {
    const core::Automation* rule = held(id);
    if (rule == nullptr || !save_) return;
    const auto at = static_cast<long long>(rule - rules_.data());
    const long long target = at + by;
    if (target < 0 || target >= static_cast<long long>(rules_.size())) return;
    core::Automation moved = *rule;
    core::Automation other = rules_[static_cast<std::size_t>(target)];
    std::swap(moved.ordinal, other.ordinal);
    save_(std::move(moved));
    save_(std::move(other));
}

void AutomationsViewModel::addCondition() {
    draft_.conditions.emplace_back();
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::removeCondition(int at) {
    // Ignored unless validIndex accepts the index. The same check guards every per-condition
    // setter below.
    if (!validIndex(at)) return;
    draft_.conditions.erase(draft_.conditions.begin() + at);
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

// Keeps the operator when the new field allows it, otherwise takes the field's first. A value the
// new field does not offer is cleared; for example, direction "in" moved to category keeps "is"
// but clears "in". A field offering no values, such as duration, clears any value.
void AutomationsViewModel::setConditionField(int at, const QString& field) {
    if (!validIndex(at)) return;
    const auto parsed = core::parseConditionField(field.toStdString());
    auto& condition = draft_.conditions[static_cast<std::size_t>(at)];
    if (!parsed || *parsed == condition.field) return;
    condition.field = *parsed;
    const FieldEntry* entry = fieldEntry(field);
    const std::string_view op = core::toString(condition.op);
    if (entry != nullptr && std::find(entry->operators.begin(), entry->operators.end(), op) == entry->operators.end())
        condition.op = *core::parseConditionOp(entry->operators.front());
    if (!condition.value.empty()) {
        bool offered = false;
        const QString value = qt(condition.value);
        for (const auto& item : valuesFor(field)) offered = offered || item.toMap().value("id").toString() == value;
        if (!offered) condition.value.clear();
    }
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

// An id that does not parse is ignored. The operator is not checked against the field's allowed
// set.
void AutomationsViewModel::setConditionOperator(int at, const QString& op) {
    if (!validIndex(at)) return;
    const auto parsed = core::parseConditionOp(op.toStdString());
    if (!parsed) return;
    draft_.conditions[static_cast<std::size_t>(at)].op = *parsed;
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

// Emits only draftChanged, so the condition list is not re-read on each change of value.
void AutomationsViewModel::setConditionValue(int at, const QString& value) {
    if (!validIndex(at)) return;
    auto& condition = draft_.conditions[static_cast<std::size_t>(at)];
    const std::string text = value.toStdString();
    if (text == condition.value) return;
    condition.value = text;
    Q_EMIT draftChanged();
}

// Gives an empty map for an id not held.
QVariantMap AutomationsViewModel::rowFor(const QString& id) const {
    const core::Automation* rule = held(id);
    if (rule == nullptr) return {};
    return {{"id", qt(rule->id)}, {"name", qt(rule->name)}, {"builtIn", rule->builtIn}};
}

// Refresh runs at once, as soon as a refresh hook is set.
void AutomationsViewModel::setActions(SaveHook save, RemoveHook remove, RefreshHook refresh) {
    save_ = std::move(save);
    remove_ = std::move(remove);
    refresh_ = std::move(refresh);
    if (refresh_) refresh_();
}

// Also emits draftChanged, because buildRule and sentence read the held rule.
void AutomationsViewModel::showAutomations(std::vector<core::Automation> rules) {
    rules_ = std::move(rules);
    Q_EMIT rowsChanged();
    Q_EMIT draftChanged();
}

// Also emits rowsChanged, because row sentences name prompts.
void AutomationsViewModel::showPrompts(std::vector<core::PromptTemplate> prompts) {
    prompts_ = std::move(prompts);
    Q_EMIT promptsChanged();
    Q_EMIT rowsChanged();
}

// The value lists for category, tag and red_flag change with this data.
void AutomationsViewModel::showTaxonomy(std::vector<core::TaxonomyEntry> categories,
                                        std::vector<core::TaxonomyEntry> tags,
                                        std::vector<core::TaxonomyEntry> redFlags) {
    categories_ = std::move(categories);
    tags_ = std::move(tags);
    redFlags_ = std::move(redFlags);
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::showAccounts(Accounts accounts) {
    accounts_ = std::move(accounts);
    Q_EMIT conditionsChanged();
    Q_EMIT draftChanged();
}

void AutomationsViewModel::showRecognisers(std::vector<core::ProviderConfig> recognisers) {
    recognisers_ = std::move(recognisers);
    Q_EMIT draftChanged();
}

void AutomationsViewModel::showModels(std::vector<core::ProviderConfig> models) {
    models_ = std::move(models);
    Q_EMIT draftChanged();
}

// This setter and the ones below emit only when the value actually changes.
void AutomationsViewModel::setName(const QString& value) {
    if (value == draft_.name) return;
    draft_.name = value;
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setAction(const QString& value) {
    if (value == draft_.action) return;
    draft_.action = value;
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setTemplateCode(const QString& value) {
    if (value == draft_.templateCode) return;
    draft_.templateCode = value;
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setTagCode(const QString& value) {
    if (value == draft_.tagCode) return;
    draft_.tagCode = value;
    Q_EMIT draftChanged();
}

void AutomationsViewModel::setSwitchedOn(bool value) {
    if (value == draft_.switchedOn) return;
    draft_.switchedOn = value;
    Q_EMIT draftChanged();
}

}  // namespace kelvane::ui
