// The address book sorted for the interface language with one sort key per contact, beside collating two
// names at every comparison; and the history's refresh when one call came in over a full list.
#include <benchmark/benchmark.h>

#include <QCollator>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "kelvane/app/directory/contacts_view_model.h"
#include "kelvane/app/directory/history_view_model.h"

namespace {

using kelvane::core::CallRecord;
using kelvane::core::Contact;

std::vector<Contact> contacts(std::size_t count) {
    static const char* const first[] = {"Ärger", "anna", "Zoe", "Özdemir", "Müller", "bernd", "Clara", "Émile"};
    std::mt19937 random(7);
    std::vector<Contact> book(count);
    for (std::size_t i = 0; i < count; ++i) {
        book[i].id = "contact-" + std::to_string(i);
        book[i].name = std::string(first[random() % 8]) + " " + std::to_string(random() % 100000);
        book[i].number = "030" + std::to_string(1000000 + i);
    }
    return book;
}

void sortContacts(benchmark::State& state) {
    const auto book = contacts(static_cast<std::size_t>(state.range(0)));
    kelvane::ui::ContactsViewModel model;
    model.setLocale(QLocale(QLocale::German, QLocale::Germany));
    for (auto _ : state) model.setContacts(book);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(sortContacts)->Arg(5000);

void sortByCollatorCompare(benchmark::State& state) {
    const auto book = contacts(static_cast<std::size_t>(state.range(0)));
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (auto _ : state) {
        std::vector<QString> names;
        names.reserve(book.size());
        for (const auto& c : book) names.push_back(QString::fromStdString(c.name));
        std::sort(names.begin(), names.end(), collator);
        benchmark::DoNotOptimize(names.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(sortByCollatorCompare)->Arg(5000);

// The bare form of what the view model does: one key per name, then the keys compared.
void sortBySortKeys(benchmark::State& state) {
    const auto book = contacts(static_cast<std::size_t>(state.range(0)));
    QCollator collator(QLocale(QLocale::German, QLocale::Germany));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (auto _ : state) {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(book.size());
        for (const auto& c : book) keys.push_back(collator.sortKey(QString::fromStdString(c.name)));
        std::vector<std::size_t> order(keys.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(sortBySortKeys)->Arg(5000);

std::vector<CallRecord> calls(int from, int to) {
    std::vector<CallRecord> out;
    for (int i = from; i <= to; ++i) {
        CallRecord r;
        r.id = "call-" + std::to_string(i);
        r.number = "030" + std::to_string(1000000 + i);
        out.push_back(r);
    }
    return out;
}

// One call on top of a full list: an insertion at the top and a removal at the bottom.
void historyOneNewCall(benchmark::State& state) {
    kelvane::ui::HistoryViewModel model({});
    const auto before = calls(1, 51);
    const auto after = calls(0, 50);
    for (auto _ : state) {
        model.setCalls(before);
        model.setCalls(after);
    }
}
BENCHMARK(historyOneNewCall);

}  // namespace
