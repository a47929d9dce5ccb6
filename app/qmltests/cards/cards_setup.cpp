// The editing cards' area: the real view models of the recognisers, language models, prompts, rules and
// dictionaries, whose actions only record what they were handed; what the store or a service would answer
// is handed back by the tests through `bench`, as the program hands it back on the interface thread.

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

#include <memory>
#include <string>
#include <vector>

#include "kelvane/app/automations/automations_view_model.h"
#include "kelvane/app/dictionaries/taxonomy_view_model.h"
#include "kelvane/app/providers/providers_view_model.h"
#include "kelvane/app/templates/templates_view_model.h"
#include "kelvane/core/ai/automation.h"
#include "kelvane/core/ai/llm_request.h"
#include "kelvane/core/ai/prompt_template.h"
#include "kelvane/core/speech/recognition.h"
#include "qml_harness.h"
#include "stand_ins.h"

Q_IMPORT_QML_PLUGIN(KelvanePlugin)

namespace {

using namespace kelvane;

// Converts a QML value to a standard string through its text form, so a missing key yields an
// empty string.
std::string utf8(const QVariant& value) { return value.toString().toStdString(); }
QString qs(const std::string& text) { return QString::fromStdString(text); }

// Copies the names in the same order; the probe answers carry the listed model names in this form.
std::vector<std::string> names(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& name : list) out.push_back(name.toStdString());
    return out;
}

// Each parameter becomes a two-element string list [name, value], so QML reads a parameter as a
// pair rather than as a map, and the stored order is kept.
QVariantList pairs(const core::Parameters& params) {
    QVariantList out;
    for (const auto& [name, value] : params) out << QVariant(QStringList{qs(name), qs(value)});
    return out;
}

// Builds a stored provider from a test's row. Missing fields become empty, the type falls back to
// "openai", and `kind` comes from the list being filled, not from the row. Params come from a
// QVariantMap, which iterates in key order, so {"b":"2","a":"1"} is stored as a then b.
core::ProviderConfig providerFrom(const QVariantMap& row, core::ProviderKind kind) {
    core::ProviderConfig config;
    config.id = utf8(row.value("id"));
    config.kind = kind;
    config.type = utf8(row.value("type", "openai"));
    config.name = utf8(row.value("name"));
    config.endpoint = utf8(row.value("endpoint"));
    config.model = utf8(row.value("model"));
    config.realtimeModel = utf8(row.value("realtimeModel"));
    config.hasSecret = row.value("hasSecret").toBool();
    for (const QString& name : row.value("modelsSeen").toStringList()) config.modelsSeen.push_back(name.toStdString());
    const QVariantMap params = row.value("params").toMap();
    for (auto it = params.begin(); it != params.end(); ++it)
        config.params.emplace_back(it.key().toStdString(), it.value().toString().toStdString());
    return config;
}

// The shape a saved or tested provider is recorded in. `token` is the text the view model handed
// over beside the config and is recorded as given.
QVariantMap providerMap(const core::ProviderConfig& config, const QString& token) {
    return {{"id", qs(config.id)},         {"type", qs(config.type)},   {"name", qs(config.name)},
            {"endpoint", qs(config.endpoint)}, {"model", qs(config.model)},
            {"realtimeModel", qs(config.realtimeModel)}, {"params", pairs(config.params)},
            {"hasSecret", config.hasSecret}, {"token", token}};
}

core::TaxonomyEntry entryFrom(const QVariantMap& row) {
    core::TaxonomyEntry entry;
    entry.id = utf8(row.value("id"));
    // A kind text that does not parse, like a missing one, becomes a category.
    entry.kind = core::parseTaxonomyKind(utf8(row.value("kind", "category"))).value_or(core::TaxonomyKind::category);
    entry.code = utf8(row.value("code"));
    entry.title = utf8(row.value("title"));
    entry.description = utf8(row.value("description"));
    entry.builtIn = row.value("builtIn").toBool();
    entry.ordinal = row.value("ordinal").toInt();
    // Red flags alone get a severity, always medium, so a test row cannot set one.
    if (entry.kind == core::TaxonomyKind::redFlag) entry.severity = core::Severity::medium;
    return entry;
}

core::PromptTemplate templateFrom(const QVariantMap& row) {
    core::PromptTemplate prompt;
    prompt.id = utf8(row.value("id"));
    prompt.code = utf8(row.value("code"));
    prompt.name = utf8(row.value("name"));
    prompt.kind = core::parseArtifactKind(utf8(row.value("kind", "custom"))).value_or(core::ArtifactKind::custom);
    prompt.system = utf8(row.value("system"));
    prompt.shape = core::parseAnswerShape(utf8(row.value("shape", "plain"))).value_or(core::AnswerShape::plain);
    // Only the exact text "realtime" forces the realtime kind. Any other text keeps what the parse
    // at the kind line gave, with custom for text that does not parse.
    prompt.kind = row.value("kind").toString() == QStringLiteral("realtime") ? core::ArtifactKind::realtime : prompt.kind;
    // A row without a body gets a body of only the transcript placeholder.
    prompt.body = utf8(row.value("body", "{{transcript}}"));
    prompt.builtIn = row.value("builtIn").toBool();
    // Templates are enabled unless the row says otherwise.
    prompt.enabled = row.value("enabled", true).toBool();
    prompt.position = row.value("position").toInt();
    return prompt;
}

// The actions' records and the answers the tests hand back.
class CardBench : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList saved READ saved NOTIFY recorded)
    Q_PROPERTY(QVariantList tests READ tests NOTIFY recorded)
    Q_PROPERTY(QStringList removed READ removed NOTIFY recorded)
    Q_PROPERTY(int previews READ previews NOTIFY recorded)

public:
    // Each card's view model gets callbacks that only append to the records and emit `recorded`,
    // so every QML property bound to the records updates after each action. Empty braces leave an
    // action unset.
    CardBench() {
        recognisers_.setFamily(core::ProviderKind::asr);
        models_.setFamily(core::ProviderKind::llm);
        // Both provider lists share the same callbacks. `list` is captured so each record says
        // which list acted, through its `kindText`.
        for (ui::ProvidersViewModel* list : {&recognisers_, &models_}) {
            list->setActions(
                [this, list](core::ProviderConfig config, QString token) {
                    QVariantMap saved = providerMap(config, token);
                    saved.insert("list", list->kindText());
                    saved_ << saved;
                    Q_EMIT recorded();
                },
                [this](QString id) {
                    removed_ << id;
                    Q_EMIT recorded();
                },
                [this, list](core::ProviderConfig config, QString token, quint64 test) {
                    QVariantMap asked = providerMap(config, token);
                    asked.insert("list", list->kindText());
                    asked.insert("number", test);
                    tests_ << asked;
                    Q_EMIT recorded();
                },
                {});
        }
        templates_.setActions(
            [this](core::PromptTemplate prompt) {
                saved_ << QVariantMap{{"list", "templates"}, {"name", qs(prompt.name)}, {"body", qs(prompt.body)},
                                      {"code", qs(prompt.code)}, {"id", qs(prompt.id)}};
                Q_EMIT recorded();
            },
            [this](QString id) {
                removed_ << id;
                Q_EMIT recorded();
            },
            [this](core::PromptTemplate) {
                ++previews_;
                Q_EMIT recorded();
            },
            {}, {}, {});
        taxonomy_.setActions(
            [this](core::TaxonomyEntry entry) {
                saved_ << QVariantMap{{"list", "taxonomy"}, {"id", qs(entry.id)},     {"code", qs(entry.code)},
                                      {"title", qs(entry.title)}, {"builtIn", entry.builtIn},
                                      {"retired", entry.retired()}};
                Q_EMIT recorded();
            },
            [this](QString id) {
                removed_ << id;
                Q_EMIT recorded();
            },
            {}, {});
        automations_.setActions(
            [this](core::Automation rule) {
                saved_ << QVariantMap{{"list", "automations"}, {"name", qs(rule.name)},
                                      {"conditions", qs(core::encodeConditions(rule.conditions))}};
                Q_EMIT recorded();
            },
            [this](const QString& id) {
                removed_ << id;
                Q_EMIT recorded();
            },
            {});
    }

    // The view models go into the root context under the names the cards' QML uses. `bench` itself
    // is published by the setup.
    void publish(QQmlContext& context) {
        context.setContextProperty("providers", &recognisers_);
        context.setContextProperty("models", &models_);
        context.setContextProperty("templates", &templates_);
        context.setContextProperty("taxonomy", &taxonomy_);
        context.setContextProperty("automations", &automations_);
    }

    QVariantList saved() const { return saved_; }
    QVariantList tests() const { return tests_; }
    QStringList removed() const { return removed_; }
    int previews() const { return previews_; }

    // The stored entries of one list ("asr" or "llm"), as maps with the config's names.
    Q_INVOKABLE void showProviders(const QString& list, const QVariantList& rows) {
        // Only "asr" picks the recognisers; any other text fills the language-model list.
        const bool recognisers = list == QStringLiteral("asr");
        std::vector<core::ProviderConfig> configs;
        for (const QVariant& row : rows)
            configs.push_back(providerFrom(row.toMap(), recognisers ? core::ProviderKind::asr : core::ProviderKind::llm));
        (recognisers ? recognisers_ : models_).showProviders(configs, true);
        // The templates card gets the same configs, as models or as recognisers, so its pickers
        // list what the provider cards show.
        if (!recognisers) templates_.showModels(configs);
        else templates_.showRecognisers(configs);
    }
    Q_INVOKABLE void setCountry(const QString& code) {
        recognisers_.setCountry(code);
        models_.setCountry(code);
    }
    // A recogniser's test answering: reached or not, the service's sentence, the names it listed.
    Q_INVOKABLE void answerRecogniser(quint64 test, bool ok, const QString& message, const QStringList& models) {
        core::AsrProbe probe;
        probe.ok = ok;
        probe.status = ok ? core::AsrStatus::ok : core::AsrStatus::unauthorised;
        probe.message = message.toStdString();
        probe.models = names(models);
        recognisers_.showTestOutcome(probe, test);
    }
    Q_INVOKABLE void answerModel(quint64 test, bool ok, const QString& error, const QStringList& models) {
        core::LlmProbe probe;
        probe.ok = ok;
        probe.status = ok ? core::LlmStatus::ok : core::LlmStatus::failed;
        probe.error = error.toStdString();
        probe.models = names(models);
        models_.takeTestResult(probe, test);
    }

    Q_INVOKABLE void showTemplates(const QVariantList& rows) {
        std::vector<core::PromptTemplate> prompts;
        // Both the templates card and the automations card get the same prompts, so a rule can
        // name a template the test showed.
        for (const QVariant& row : rows) prompts.push_back(templateFrom(row.toMap()));
        templates_.showTemplates(prompts);
        automations_.showPrompts(prompts);
    }
    // The first template the program ships in English, as the words it came with.
    Q_INVOKABLE QVariantMap shippedPrompt() const {
        // Read from the program's shipped set, so a test can compare a card's text with what
        // ships. With no shipped templates the answer is an empty map.
        const std::vector<core::PromptTemplate> shipped = core::shippedTemplates("en");
        if (shipped.empty()) return {};
        return {{"code", qs(shipped.front().code)}, {"name", qs(shipped.front().name)},
                {"body", qs(shipped.front().body)}, {"system", qs(shipped.front().system)}};
    }
    Q_INVOKABLE void showPreview(const QString& preview, const QString& problem, const QString& source) {
        templates_.showPreview(preview, problem, source);
    }
    // Every dictionary entry, and the codes conversations carry.
    Q_INVOKABLE void showEntries(const QVariantList& rows, const QStringList& usedCategories) {
        std::vector<core::TaxonomyEntry> entries;
        std::vector<core::TaxonomyEntry> categories, tags, flags, instructions;
        for (const QVariant& row : rows) {
            const core::TaxonomyEntry entry = entryFrom(row.toMap());
            entries.push_back(entry);
            switch (entry.kind) {
            case core::TaxonomyKind::category: categories.push_back(entry); break;
            case core::TaxonomyKind::tag: tags.push_back(entry); break;
            case core::TaxonomyKind::redFlag: flags.push_back(entry); break;
            case core::TaxonomyKind::instruction: instructions.push_back(entry); break;
            }
        }
        // `usedCategories` is passed through; the two empty arguments leave the card's other
        // inputs empty.
        taxonomy_.showEntries(entries, usedCategories, {}, {});
        templates_.showTaxonomy(instructions);
        automations_.showTaxonomy(categories, tags, flags);
    }
    Q_INVOKABLE void showRule(const QString& id, const QString& name, const QString& conditions) {
        core::Automation rule;
        rule.id = id.toStdString();
        rule.name = name.toStdString();
        // The conditions text is decoded as the store would decode it. Each rule shown here
        // targets the "summary" template, and a call replaces the shown rules with this one rule.
        rule.conditions = core::decodeConditions(conditions.toStdString());
        rule.templateCode = "summary";
        automations_.showAutomations({rule});
    }
    // Clears the records but leaves what the cards show, so a test can reset its counts between
    // steps on the same page.
    Q_INVOKABLE void forget() {
        saved_.clear();
        tests_.clear();
        removed_.clear();
        previews_ = 0;
        Q_EMIT recorded();
    }

Q_SIGNALS:
    void recorded();

private:
    ui::ProvidersViewModel recognisers_;
    ui::ProvidersViewModel models_;
    ui::TemplatesViewModel templates_;
    ui::TaxonomyViewModel taxonomy_;
    ui::AutomationsViewModel automations_;
    QVariantList saved_;
    QVariantList tests_;
    QStringList removed_;
    int previews_ = 0;
};

// The host page registered as a settings section, and the interface's language switched as the program does.
class Pages : public QObject {
    Q_OBJECT

public:
    // English as the program speaks it: the plural forms of its own catalogue.
    Pages(shell::UiRegistry& registry, QQmlEngine& engine)
        : registry_(registry), engine_(engine), catalogues_(true) {}

    // Each section goes in group "processing" at order 10 and is owned by "cards". Its title
    // function gives back the id, so the section's label is its id.
    Q_INVOKABLE void addSection(const QString& id, const QString& page) {
        registry_.addSettingsSection(id, QStringLiteral("processing"), 10, QStringLiteral("cards"),
                                     [id] { return id; }, QUrl(page));
    }
    // Removes everything registered under the "cards" owner, including each section added above.
    Q_INVOKABLE void forget() { registry_.forget(QStringLiteral("cards")); }
    // Setting the language alone does not update existing bindings. `retranslate` makes the engine
    // re-evaluate the qsTr texts already shown.
    Q_INVOKABLE void speak(const QString& code) {
        engine_.setUiLanguage(code);
        engine_.retranslate();
    }

private:
    shell::UiRegistry& registry_;
    QQmlEngine& engine_;
    kelvane::ui::testing::TestCatalogues catalogues_;
};

class CardsSetup : public ui::testing::HarnessSetup {
    Q_OBJECT

public Q_SLOTS:
    void cleanupTestCase() {
        bench_.reset();
        pages_.reset();
        HarnessSetup::cleanupTestCase();
    }

protected:
    // The bench and pages made for the previous test file are destroyed before new ones are made.
    // Pages refers to that file's engine, and a fresh bench starts with empty records and empty
    // cards.
    void publishMore(QQmlEngine& engine, ui::testing::QmlHarness& harness) override {
        bench_.reset();
        pages_.reset();
        bench_ = std::make_unique<CardBench>();
        bench_->publish(*engine.rootContext());
        engine.rootContext()->setContextProperty("bench", bench_.get());
        pages_ = std::make_unique<Pages>(harness.registry(), engine);
        engine.rootContext()->setContextProperty("pages", pages_.get());
    }

private:
    std::unique_ptr<CardBench> bench_;
    std::unique_ptr<Pages> pages_;
};

}  // namespace

// Generates the test program's main, running each QML test file with CardsSetup's slots called
// around it.
QUICK_TEST_MAIN_WITH_SETUP(kelvane_cards, CardsSetup)

#include "cards_setup.moc"
