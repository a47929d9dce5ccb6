/*
 * Test helpers shared by the prompter tests: a template maker, a SignalJournal that records every
 * watched PrompterViewModel signal in the order it was emitted, and PrompterRig. The rig owns a
 * model wired to recording actions, a store runner that holds closures until drain, and a fixed
 * clock. Tests call install or ready first, then act on the model and read calls and
 * journal.take(); forget resets both between steps.
 */
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kelvane/app/prompter/prompter_view_model.h"

namespace kelvane::ui::testing {

// The name is id + " name", so prompt("t1") gets "t1 name".
inline core::PromptTemplate prompt(const std::string& id,
                                   core::ArtifactKind kind = core::ArtifactKind::realtime,
                                   bool enabled = true) {
    core::PromptTemplate made;
    made.id = id;
    made.name = id + " name";
    made.kind = kind;
    made.enabled = enabled;
    return made;
}

// Every signal of the model: a spy each, and the order in which they came.
class SignalJournal {
public:
    // Twelve signals; each short name here is the string the tests compare against, e.g.
    // rehearsalChoicesChanged as "choices".
    explicit SignalJournal(PrompterViewModel& model) {
        using M = PrompterViewModel;
        watch(model, &M::readyChanged, "ready");
        watch(model, &M::runningChanged, "running");
        watch(model, &M::templatesChanged, "templates");
        watch(model, &M::chosenChanged, "chosen");
        watch(model, &M::saidChanged, "said");
        watch(model, &M::answersChanged, "answers");
        watch(model, &M::spentChanged, "spent");
        watch(model, &M::troubleChanged, "trouble");
        watch(model, &M::rehearsalChanged, "rehearsal");
        watch(model, &M::rehearsalAtChanged, "rehearsalAt");
        watch(model, &M::rehearsalChoicesChanged, "choices");
        watch(model, &M::started, "started");
    }
    // The lambdas capture this, so they are disconnected to keep a later signal from the model
    // from writing into a destroyed journal.
    ~SignalJournal() {
        for (const auto& connection : connections_) QObject::disconnect(connection);
    }
    SignalJournal(const SignalJournal&) = delete;
    SignalJournal& operator=(const SignalJournal&) = delete;

    // The names in the order emitted since the last take, and the spies emptied.
    std::vector<std::string> take() {
        // A moved-from vector is left in a valid but unspecified state, so clear makes it empty
        // before it is used again.
        auto order = std::move(order_);
        order_.clear();
        for (auto& [name, spy] : spies_) spy->clear();
        return order;
    }
    // Counts since the last take, because take clears the spies; at throws for a name that is not
    // watched.
    qsizetype count(const std::string& name) const { return spies_.at(name)->count(); }

private:
    template <typename Signal>
    void watch(PrompterViewModel& model, Signal signal, const char* name) {
        spies_.emplace(name, std::make_unique<QSignalSpy>(&model, signal));
        // A spy per signal can't show how signals interleave, so a shared vector keeps the order;
        // signal arguments are ignored.
        connections_.push_back(QObject::connect(&model, signal, [this, name] { order_.emplace_back(name); }));
    }

    std::map<std::string, std::unique_ptr<QSignalSpy>> spies_;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<std::string> order_;
};

using Names = std::vector<std::string>;

// A prompter with recording actions, a store runner whose closures wait to be drained, and a fixed clock.
struct PrompterRig {
    // A fixed locale, so any text the model formats comes out the same on every machine.
    PrompterRig() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void install() {
        // The runner runs nothing: it logs "runner" and queues the job, which runs only at drain.
        model.setStoreRunner([this](std::function<void()> job) {
            calls.emplace_back("runner");
            jobs.push_back(std::move(job));
        });
        model.setActions([this](const QString& id) { calls.push_back("start " + id.toStdString()); },
                         [this] { calls.emplace_back("stop"); }, [this] { calls.emplace_back("ask"); },
                         [this] { calls.emplace_back("forget"); },
                         [this](const QString& where, const QString& content) {
                             calls.push_back("save " + where.toStdString());
                             saved.emplace_back(where, content);
                         });
        model.setRehearsalActions(
            [this](const QString& id, const QString& url) {
                // id and url are joined by "|", so an empty side still shows, e.g. "rehearse r1|".
                calls.push_back("rehearse " + id.toStdString() + "|" + url.toStdString());
            },
            [this] { calls.emplace_back("end"); },
            [this](bool wanted) { calls.push_back(wanted ? "play" : "pause"); },
            [this](qint64 at) { calls.push_back("seek " + std::to_string(at)); },
            [this] { calls.emplace_back("list"); });
        // A fixed instant, so anything the model stamps with the time is the same on every run.
        model.setClock([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 31)); });
    }

    // Installed, offered, with a conversation, a recogniser and one template chosen; nothing recorded yet.
    void ready(std::vector<core::PromptTemplate> templates = {prompt("t1")}) {
        install();
        model.setAvailability(true, true, true);
        model.showTemplates(std::move(templates));
        forget();
    }

    // Runs the closures handed to the runner, as the store's job thread would.
    void drain() {
        // The queue is moved out first, so jobs are not changed while being looped over; a job
        // queued during the run waits for the next drain.
        auto taken = std::move(jobs);
        jobs.clear();
        for (auto& job : taken) job();
    }

    // Drops what was recorded and the closures not run.
    void forget() {
        journal.take();
        calls.clear();
        jobs.clear();
    }

    PrompterViewModel model;
    std::vector<std::string> calls;
    std::vector<std::function<void()>> jobs;
    std::vector<std::pair<QString, QString>> saved;
    // Declared after model, so it is built after the model it watches and destroyed before it.
    SignalJournal journal{model};
};

}  // namespace kelvane::ui::testing
