/*
 * Checks, byte for byte, the HTML that the page builders write: the shared frame, the list, a
 * recording's page with and without a transcript, and the missing and unavailable pages. The
 * fixture fixes the local zone to UTC so start times print as set, and builds recordings that
 * differ only in the fields each test changes. Every value taken from a recording is expected
 * escaped, in text and inside attributes alike.
 */
#include "kelvane/plugins/webui/pages.h"

#include <gtest/gtest.h>

#include <string>

#include "local_zone.h"

namespace kelvane::plugins::webui {
namespace {

using namespace std::chrono;

// Everything before the title and between the title and the body, as a browser receives it.
std::string document(std::string_view language, std::string_view title, std::string_view body) {
    // The frame must match the builders' output exactly, stylesheet included, so any change to the
    // page style has to be made here too.
    std::string text = "<!doctype html>\n<html lang=\"";
    text += language;
    text +=
        "\"><head><meta charset=\"utf-8\"><meta name=\"viewport\" content=\"width=device-width, "
        "initial-scale=1\"><title>";
    text += title;
    text += R"(</title><style>
:root { color-scheme: light dark; --line: #8884; }
body { font: 15px/1.5 system-ui, sans-serif; margin: 0 auto; max-width: 46rem; padding: 2rem 1rem; }
h1 { font-size: 1.4rem; margin: 0 0 1.5rem; }
h2 { font-size: 1.1rem; margin: 2rem 0 .5rem; }
a { color: inherit; }
table { border-collapse: collapse; width: 100%; }
td, th { border-bottom: 1px solid var(--line); padding: .5rem .4rem; text-align: left; }
th { font-weight: 600; }
td.n { text-align: right; white-space: nowrap; }
dl { display: grid; grid-template-columns: max-content 1fr; gap: .3rem 1.5rem; margin: 0; }
dt { opacity: .65; }
dd { margin: 0; }
.turn { display: grid; grid-template-columns: 4.5rem 4rem 1fr; gap: .6rem; padding: .35rem 0; }
.turn span { opacity: .65; font-variant-numeric: tabular-nums; }
.empty { opacity: .65; padding: 2rem 0; }
audio { width: 100%; margin: 1.5rem 0 0; }
</style></head><body>)";
    text += body;
    text += "</body></html>\n";
    return text;
}

// The pages in UTC, so the stamps read as written.
class Pages : public ::testing::Test {
protected:
    // Every recording starts at 09:05 UTC on 1 March 2026 and has two parties.
    static core::Recording recording(std::string id, std::string name, std::string number, std::int64_t ms) {
        core::Recording r;
        r.id = std::move(id);
        r.remote_name = std::move(name);
        r.remote_number = std::move(number);
        r.duration_ms = ms;
        r.started_at = sys_days{2026y / March / 1} + 9h + 5min;
        r.party_count = 2;
        return r;
    }

    // The zone lives as long as the fixture, so each test runs in UTC and the old TZ returns after
    // it.
    LocalZone zone{"UTC0"};
    const Words& english = wordsFor("en", nullptr);
    const Words& german = wordsFor("de", nullptr);
};

TEST_F(Pages, AnEmptyListSaysNothingWasRecordedAndHasNoTable) {
    EXPECT_EQ(listPage({}, english),
              document("en", "Recordings",
                       R"(<h1>Recordings</h1><p class="empty">Nothing has been recorded yet.</p>)"));
    EXPECT_EQ(listPage({}, german),
              document("de", "Aufnahmen",
                       R"(<h1>Aufnahmen</h1><p class="empty">Es wurde noch nichts aufgenommen.</p>)"));
}

TEST_F(Pages, TheListLinksEachRecordingWithItsPartyStampAndLength) {
    // The quote in the id must come out escaped inside the href; 999 ms prints as 0:00 since parts
    // of a second are dropped, and the added day moves the stamp to 2 March.
    auto third = recording("r\"3", "", "", 999);
    third.started_at += 24h;
    const std::vector<core::Recording> recordings = {
        recording("r-1", "Ann & <b>Bob</b>", "+49 30 1234", 3'725'000),
        recording("r-2", "", "+49 30 1234", 65'000),
        third,
    };
    EXPECT_EQ(
        listPage(recordings, english),
        document("en", "Recordings",
                 R"(<h1>Recordings</h1><table><tr><th>When</th><th>Who</th><th class="n">Length</th></tr>)"
                 R"(<tr><td><a href="/ui/recordings/r-1">2026-03-01 09:05</a></td>)"
                 R"(<td>Ann &amp; &lt;b&gt;Bob&lt;/b&gt;</td><td class="n">1:02:05</td></tr>)"
                 R"(<tr><td><a href="/ui/recordings/r-2">2026-03-01 09:05</a></td>)"
                 R"(<td>+49 30 1234</td><td class="n">1:05</td></tr>)"
                 R"(<tr><td><a href="/ui/recordings/r&quot;3">2026-03-02 09:05</a></td>)"
                 R"(<td>unknown</td><td class="n">0:00</td></tr></table>)"));
    // German is checked only by pieces: the column heads, the day-first stamp and its word for an
    // unknown party.
    const std::string inGerman = listPage(recordings, german);
    EXPECT_NE(inGerman.find(R"(<th>Wann</th><th>Wer</th><th class="n">Dauer</th>)"), std::string::npos);
    EXPECT_NE(inGerman.find(R"(>01.03.2026 09:05</a>)"), std::string::npos);
    EXPECT_NE(inGerman.find(R"(<td>unbekannt</td>)"), std::string::npos);
}

TEST_F(Pages, ARecordingWithATranscriptShowsDetailsSoundAndLines) {
    // The title and heading join name and stamp as "name, stamp"; the apostrophe and tags in the
    // name are escaped.
    auto r = recording("r-1", "Ann's <i>desk</i>", "+49 30 1234", 65'000);
    r.format = "mp3";
    core::Transcript transcript;
    // The first line has no speaker, so its voice is shown; the second shows its speaker and its
    // edited text in place of the voice and raw text, and its start of 3,725,000 ms prints as
    // 1:02:05.
    transcript.segments.resize(2);
    transcript.segments[0].voice = "near";
    transcript.segments[0].text = "Hello";
    transcript.segments[1].start_ms = 3'725'000;
    transcript.segments[1].voice = "far";
    transcript.segments[1].speaker = "Bob";
    transcript.segments[1].text = "raw";
    transcript.segments[1].edited_text = "It's <fine> & \"so\"";
    EXPECT_EQ(recordingPage(english, r, transcript),
              document("en", "Ann&#39;s &lt;i&gt;desk&lt;/i&gt;, 2026-03-01 09:05",
                       R"(<p><a href="/ui">&larr; Recordings</a></p>)"
                       R"(<h1>Ann&#39;s &lt;i&gt;desk&lt;/i&gt;, 2026-03-01 09:05</h1><dl>)"
                       R"(<dt>When</dt><dd>2026-03-01 09:05</dd><dt>Length</dt><dd>1:05</dd>)"
                       R"(<dt>Number</dt><dd>+49 30 1234</dd><dt>Parties</dt><dd>2</dd>)"
                       R"(<dt>Format</dt><dd>mp3</dd></dl>)"
                       R"(<audio controls preload="none" src="/ui/recordings/r-1/audio"></audio>)"
                       R"(<h2>Transcript</h2>)"
                       R"(<div class="turn"><span>0:00</span><span>near</span><div>Hello</div></div>)"
                       R"(<div class="turn"><span>1:02:05</span><span>Bob</span>)"
                       R"(<div>It&#39;s &lt;fine&gt; &amp; &quot;so&quot;</div></div>)"));
}

TEST_F(Pages, ARecordingWithoutNumberOrTranscriptLeavesBothOut) {
    // The id's "<" is escaped inside the audio src, and with no number the Number row is left out,
    // while a party count of 0 is still printed.
    auto r = recording("a<b", "", "", 999);
    r.party_count = 0;
    r.format = "wav";
    const std::string expected =
        document("en", "unknown, 2026-03-01 09:05",
                 R"(<p><a href="/ui">&larr; Recordings</a></p><h1>unknown, 2026-03-01 09:05</h1><dl>)"
                 R"(<dt>When</dt><dd>2026-03-01 09:05</dd><dt>Length</dt><dd>0:00</dd>)"
                 R"(<dt>Parties</dt><dd>0</dd><dt>Format</dt><dd>wav</dd></dl>)"
                 R"(<audio controls preload="none" src="/ui/recordings/a&lt;b/audio"></audio>)"
                 R"(<h2>Transcript</h2><p class="empty">This conversation has not been transcribed.</p>)");
    // The same page is expected for no transcript and for a transcript with no lines.
    EXPECT_EQ(recordingPage(english, r, std::nullopt), expected);
    // A transcript without lines reads as none.
    EXPECT_EQ(recordingPage(english, r, core::Transcript{}), expected);
}

TEST_F(Pages, TheMissingAndUnavailablePages) {
    // The missing page ends with a link back to the list; the unavailable page has none.
    EXPECT_EQ(missingPage(english),
              document("en", "Not here",
                       R"(<h1>Not here</h1><p class="empty">There is no recording with that identifier.</p>)"
                       R"(<p><a href="/ui">&larr; Recordings</a></p>)"));
    EXPECT_EQ(
        unavailablePage(english, english.soundGone),
        document("en", "Not available",
                 R"(<h1>Not available</h1><p class="empty">The sound of this recording is no longer on )"
                 R"(disk.</p>)"));
    const Words& french = wordsFor("fr", nullptr);
    // The French apostrophes come out as &#39;, while the accented letters pass unchanged.
    EXPECT_EQ(unavailablePage(french, french.noLibrary),
              document("fr", "Indisponible",
                       R"(<h1>Indisponible</h1><p class="empty">Il n&#39;y a pas de bibliothèque )"
                       R"(d&#39;enregistrements dans ce téléphone.</p>)"));
}

}  // namespace
}  // namespace kelvane::plugins::webui
