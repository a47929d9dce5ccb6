/*
 * Pins the exact HTML of the API help page: a fixed head, one of two paragraphs chosen by whether
 * the caller is authorised, one table row per route, and a fixed tail. The constants below hold
 * the expected fixed parts. Any change to the page's wording or style has to be matched here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/core/services/api_help_page.h"

using namespace kelvane::core;

namespace {

const std::string kHead = R"(<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Kelvane API</title>
<style>
:root{--fg:#222;--bg:#fff;--code:#f2f2f2;--link:#0645ad;--rule:rgba(0,0,0,.15)}
@media(prefers-color-scheme:dark){:root{--fg:#ddd;--bg:#1b1b1b;--code:#2a2a2a;--link:#7ab7ff;--rule:rgba(255,255,255,.18)}}
body{font:14px/1.5 system-ui,sans-serif;margin:2rem auto;max-width:52rem;padding:0 1rem;color:var(--fg);background:var(--bg)}
a{color:var(--link)}
h1{font-size:1.3rem}table{border-collapse:collapse;width:100%}
td,th{text-align:left;padding:.35rem .6rem;border-bottom:1px solid var(--rule);vertical-align:top}
code{font-family:ui-monospace,monospace;background:var(--code);padding:.1rem .3rem;border-radius:3px}
p{opacity:.8}
</style>
</head>
<body>
<h1>Kelvane API</h1>
<p>Everything this telephone can be told to do, from this machine only. Answers are JSON.</p>
)";

const std::string kAuthorised = "<p>You are authorised: everything below is available.</p>\n";
const std::string kUnauthorised =
    "<p>Without the authorization token you may read, and you may control calls. Endpoints that change what is "
    "stored are not listed here; send the token in the <code>Authorization</code> header to see them.</p>\n";

const std::string kTableHead = "<table>\n<tr><th>Method</th><th>Endpoint</th><th>What it does</th></tr>\n";

const std::string kTail = R"(</table>
<p>Identifiers are the ones the phone gives out: a call's id from <code>/calls</code>, an account's from <code>/accounts</code>.</p>
</body>
</html>
)";

}  // namespace

TEST(ApiHelpPage, ListsTheRoutesByOwnerWithLinksForPlainGets) {
    const std::vector<ApiRoute> routes = {
        {"GET", "/calls", ApiAccess::read, "calls", "The calls in progress"},
        {"DELETE", "/contacts/{id}", ApiAccess::write, "contacts", "Forget a <b>contact</b>"},
        {"POST", "/calls", ApiAccess::control, "calls", "Place a call"},
        {"GET", "/calls/{id}", ApiAccess::read, "calls", "One call & its \"state\""},
        {"GET", "/contacts?x=<1>", ApiAccess::read, "contacts", "Odd path"},
    };
    // Rows come out grouped by owner, calls before contacts, keeping the list's order inside each
    // group. Only GET routes without an {id} placeholder get a link. Every path and description is
    // HTML-escaped, inside the href too.
    const std::string rows =
        "<tr><td><code>GET</code></td><td><a href=\"/calls\"><code>/calls</code></a></td><td>The calls in "
        "progress</td></tr>\n"
        "<tr><td><code>POST</code></td><td><code>/calls</code></td><td>Place a call</td></tr>\n"
        "<tr><td><code>GET</code></td><td><code>/calls/{id}</code></td><td>One call &amp; its &quot;state&quot;"
        "</td></tr>\n"
        "<tr><td><code>DELETE</code></td><td><code>/contacts/{id}</code></td><td>Forget a &lt;b&gt;contact&lt;/b&gt;"
        "</td></tr>\n"
        "<tr><td><code>GET</code></td><td><a href=\"/contacts?x=&lt;1&gt;\"><code>/contacts?x=&lt;1&gt;</code></a>"
        "</td><td>Odd path</td></tr>\n";
    EXPECT_EQ(apiHelpPage(routes, true), kHead + kAuthorised + kTableHead + rows + kTail);
    // The flag changes only the paragraph, and the page lists whatever routes it is handed, so the
    // DELETE write route still appears. Leaving out the routes a caller may not use is up to
    // whoever builds the list.
    EXPECT_EQ(apiHelpPage(routes, false), kHead + kUnauthorised + kTableHead + rows + kTail);
}

TEST(ApiHelpPage, AnEmptyListStillMakesAPage) {
    // With no routes the table keeps its header row and the rest of the page is unchanged.
    EXPECT_EQ(apiHelpPage({}, false), kHead + kUnauthorised + kTableHead + kTail);
}
