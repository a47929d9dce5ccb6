/*
 * Renders the recordings web UI as complete HTML documents: a list of recordings, one recording's
 * details with an audio player and transcript, a not-found page and an unavailable page. Each page
 * builds its body from labels in the given Words row and from recording data, passing each
 * inserted value through appendEscaped. It then hands the body and a title to wrapPage, which adds
 * the doctype, the html lang attribute from the row, the meta tags and the inline stylesheet. A
 * recording's page and its audio share the /ui/recordings/<id> path.
 */
#include "kelvane/plugins/webui/pages.h"

#include <chrono>

#include "escaping.h"
#include "kelvane/plugins/webui/page_text.h"

namespace kelvane::plugins::webui {
namespace {

// Inline stylesheet for every page; the classes n, turn and empty match the markup written by the
// page functions below.
constexpr std::string_view kStyle =
    "\n"
    ":root { color-scheme: light dark; --line: #8884; }\n"
    "body { font: 15px/1.5 system-ui, sans-serif; margin: 0 auto; max-width: 46rem; padding: 2rem 1rem; }\n"
    "h1 { font-size: 1.4rem; margin: 0 0 1.5rem; }\n"
    "h2 { font-size: 1.1rem; margin: 2rem 0 .5rem; }\n"
    "a { color: inherit; }\n"
    "table { border-collapse: collapse; width: 100%; }\n"
    "td, th { border-bottom: 1px solid var(--line); padding: .5rem .4rem; text-align: left; }\n"
    "th { font-weight: 600; }\n"
    "td.n { text-align: right; white-space: nowrap; }\n"
    "dl { display: grid; grid-template-columns: max-content 1fr; gap: .3rem 1.5rem; margin: 0; }\n"
    "dt { opacity: .65; }\n"
    "dd { margin: 0; }\n"
    ".turn { display: grid; grid-template-columns: 4.5rem 4rem 1fr; gap: .6rem; padding: .35rem 0; }\n"
    ".turn span { opacity: .65; font-variant-numeric: tabular-nums; }\n"
    ".empty { opacity: .65; padding: 2rem 0; }\n"
    "audio { width: 100%; margin: 1.5rem 0 0; }\n";

// What the document adds around the body, the title and the language aside.
constexpr std::size_t kFrame = 1115;

std::string wrapPage(const Words& words, std::string_view title, const std::string& body) {
    std::string page;
    // Only a capacity hint: if kFrame is off, the string simply grows.
    page.reserve(body.size() + kFrame);
    page += "<!doctype html>\n<html lang=\"";
    page += words.language;
    page += "\"><head><meta charset=\"utf-8\">";
    page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">";
    page += "<title>";
    appendEscaped(page, title);
    page += "</title><style>";
    page += kStyle;
    page += "</style></head><body>";
    // The body is inserted as is because the page functions have already escaped the values they
    // put into it.
    page += body;
    page += "</body></html>\n";
    return page;
}

// Whom the recording was with: the name, else the number, else the row's word for unknown.
std::string_view otherParty(const core::Recording& recording, const Words& words) {
    // The returned view points into the recording or the row, so it is valid only while they live;
    // recordingPage copies it into heading.
    if (!recording.remote_name.empty()) return recording.remote_name;
    if (!recording.remote_number.empty()) return recording.remote_number;
    return words.unknownParty;
}

std::string clockOf(std::int64_t milliseconds) {
    return asClock(std::chrono::milliseconds(milliseconds));
}

// One detail of the recording page; nothing for an empty value.
void addTerm(std::string& body, std::string_view label, std::string_view value) {
    // An empty remote number or format thus leaves its row out, while the party count, printed by
    // std::to_string, always shows.
    if (value.empty()) return;
    body += "<dt>";
    body += label;
    body += "</dt><dd>";
    appendEscaped(body, value);
    body += "</dd>";
}

}  // namespace

// Recordings are listed in the order given, with no sorting here; an empty vector yields the
// nothingRecorded paragraph instead of a table.
std::string listPage(std::vector<core::Recording> recordings, const Words& words) {
    std::string body;
    body.reserve(128 + recordings.size() * 160);
    body += "<h1>";
    appendEscaped(body, words.listTitle);
    body += "</h1>";
    if (recordings.empty()) {
        body += "<p class=\"empty\">";
        appendEscaped(body, words.nothingRecorded);
        body += "</p>";
        return wrapPage(words, words.listTitle, body);
    }
    body += "<table><tr><th>";
    appendEscaped(body, words.whenLabel);
    body += "</th><th>";
    appendEscaped(body, words.whoLabel);
    body += "</th><th class=\"n\">";
    appendEscaped(body, words.lengthLabel);
    body += "</th></tr>";
    for (const core::Recording& recording : recordings) {
        // Each row links to that recording's page by its escaped id.
        body += "<tr><td><a href=\"/ui/recordings/";
        appendEscaped(body, recording.id);
        body += "\">";
        appendEscaped(body, asStamp(recording.started_at, words));
        body += "</a></td><td>";
        appendEscaped(body, otherParty(recording, words));
        body += "</td><td class=\"n\">";
        appendEscaped(body, clockOf(recording.duration_ms));
        body += "</td></tr>";
    }
    body += "</table>";
    return wrapPage(words, words.listTitle, body);
}

std::string recordingPage(const Words& words, const core::Recording& recording,
                          const std::optional<core::Transcript>& transcript) {
    // Formatted once and used both in the heading and in the When detail.
    const std::string started = asStamp(recording.started_at, words);
    // Example: with no remote name and the number 555-0100, the heading reads "555-0100, "
    // followed by the stamp; it serves as both the h1 and the document title.
    std::string heading(otherParty(recording, words));
    heading += ", ";
    heading += started;

    std::string body;
    body += "<p><a href=\"/ui\">&larr; ";
    appendEscaped(body, words.backLink);
    body += "</a></p><h1>";
    appendEscaped(body, heading);
    body += "</h1><dl>";
    addTerm(body, words.whenLabel, started);
    addTerm(body, words.lengthLabel, clockOf(recording.duration_ms));
    addTerm(body, words.numberLabel, recording.remote_number);
    addTerm(body, words.partiesLabel, std::to_string(recording.party_count));
    addTerm(body, words.formatLabel, recording.format);
    body += "</dl>";
    // preload none keeps the browser from fetching the sound until it is played.
    body += "<audio controls preload=\"none\" src=\"/ui/recordings/";
    appendEscaped(body, recording.id);
    body += "/audio\"></audio>";
    body += "<h2>";
    appendEscaped(body, words.transcriptLabel);
    body += "</h2>";
    // A missing transcript and one with no segments both show the notTranscribed line.
    if (transcript && !transcript->segments.empty()) {
        for (const core::TranscriptSegment& segment : transcript->segments) {
            body += "<div class=\"turn\"><span>";
            appendEscaped(body, clockOf(segment.start_ms));
            body += "</span><span>";
            // The speaker name is preferred, else the voice; edited text likewise replaces the
            // recognized text whenever it is not empty.
            appendEscaped(body, segment.speaker.empty() ? segment.voice : segment.speaker);
            body += "</span><div>";
            appendEscaped(body, segment.edited_text.empty() ? segment.text : segment.edited_text);
            body += "</div></div>";
        }
    } else {
        body += "<p class=\"empty\">";
        appendEscaped(body, words.notTranscribed);
        body += "</p>";
    }
    return wrapPage(words, heading, body);
}

std::string missingPage(const Words& words) {
    std::string body;
    body += "<h1>";
    appendEscaped(body, words.missingTitle);
    body += "</h1><p class=\"empty\">";
    appendEscaped(body, words.missingText);
    body += "</p><p><a href=\"/ui\">&larr; ";
    appendEscaped(body, words.backLink);
    body += "</a></p>";
    return wrapPage(words, words.missingTitle, body);
}

// The reason is shown escaped, exactly as the caller supplies it; unlike missingPage, this page
// carries no back link.
std::string unavailablePage(const Words& words, std::string_view reason) {
    std::string body;
    body += "<h1>";
    appendEscaped(body, words.unavailableTitle);
    body += "</h1><p class=\"empty\">";
    appendEscaped(body, reason);
    body += "</p>";
    return wrapPage(words, words.unavailableTitle, body);
}

}  // namespace kelvane::plugins::webui
