#pragma once

// The one description of every table, index and full-text index; the collection texts and the
// migration steps are both made from it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::storage::schema {

struct Column {
    std::string_view name;
    std::string_view definition;  // type, constraints and default
};

struct Table {
    std::string_view name;
    std::span<const Column> columns;
    std::string_view constraints;  // table constraints after the columns, or empty
};

struct Index {
    std::string_view name;
    std::string_view table;
    std::string_view columns;
    bool unique = false;
    std::string_view where;  // the condition of a partial index, or empty
};

// An external-content FTS5 index of some columns of one table, held in step by three triggers on it.
struct FullText {
    std::string_view name;
    std::span<const std::string_view> columns;
    std::string_view content;    // the indexed table
    std::string_view tokenizer;  // FTS5's tokenize option
    // The first indexes were reindexed on any change of their row, and stored databases hold those triggers.
    bool onAnyUpdate = false;
};

// Collection texts may run again; the migration's creations must not meet anything already there.
enum class Existing { refuse, keep };

const Table& table(std::string_view name);
const Index& index(std::string_view name);
const FullText& transcriptSearch();
const FullText& artifactSearch();
// Substrings of the names, numbers, summary and category of the recordings and of their calls.
const FullText& recordingSearch();
const FullText& recordingCallSearch();

// The table's columns from the first through `last`.
std::vector<Column> columnsThrough(const Table& table, std::string_view last);
const Column& column(const Table& table, std::string_view name);

std::string createTable(const Table& table, Existing existing);
std::string createTable(std::string_view name, std::span<const Column> columns, std::string_view constraints,
                        Existing existing);
std::string createIndex(const Index& index, Existing existing);
// The virtual table and its triggers.
std::string createFullText(const FullText& fullText, Existing existing);
std::string addColumn(std::string_view table, const Column& column);
std::string dropColumn(std::string_view table, std::string_view column);

// The store's own bookkeeping.
std::string_view seededTable();          // fails when the table exists
std::string_view schemaVersionsTable();  // repeatable

}  // namespace kelvane::storage::schema
