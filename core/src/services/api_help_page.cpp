/*
 * Builds the local API's HTML help page as one string: a fixed head with light and dark styles, a
 * sentence that depends on whether the caller is authorised, a table of the given routes grouped
 * by owner, and a closing note. appendRow writes each table row and passes every route field
 * through appendEscaped, so text taken from a route cannot open a tag or end an attribute. The
 * page lists exactly the routes passed in; deciding which routes a caller may see happens before
 * this call.
 */
#include "kelvane/core/services/api_help_page.h"

#include <algorithm>
#include <vector>

namespace kelvane::core {
namespace {

// Replaces the four characters that matter in element text and in double-quoted attributes; every
// other byte, non-ASCII included, is copied unchanged.
void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

void appendRow(std::string& out, const ApiRoute& route) {
    out += "<tr><td><code>";
    appendEscaped(out, route.method);
    out += "</code></td><td>";
    // Only plain GET routes become links, because following a link sends GET, and a path that
    // still holds the "{id}" placeholder is not a real address. For example "GET /calls" is
    // linked, while "GET /calls/{id}" and "POST /calls" are not.
    const bool linked = route.method == "GET" && route.path.find("{id}") == std::string::npos;
    if (linked) {
        out += "<a href=\"";
        appendEscaped(out, route.path);
        out += "\">";
    }
    out += "<code>";
    appendEscaped(out, route.path);
    out += "</code>";
    if (linked) out += "</a>";
    out += "</td><td>";
    appendEscaped(out, route.description);
    out += "</td></tr>\n";
}

}  // namespace

std::string apiHelpPage(std::span<const ApiRoute> routes, bool authorised) {
    std::string out =
        "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<title>Kelvane API</title>\n<style>\n"
        ":root{--fg:#222;--bg:#fff;--code:#f2f2f2;--link:#0645ad;--rule:rgba(0,0,0,.15)}\n"
        "@media(prefers-color-scheme:dark){:root{--fg:#ddd;--bg:#1b1b1b;--code:#2a2a2a;--link:#7ab7ff;"
        "--rule:rgba(255,255,255,.18)}}\n"
        "body{font:14px/1.5 system-ui,sans-serif;margin:2rem auto;max-width:52rem;padding:0 1rem;"
        "color:var(--fg);background:var(--bg)}\n"
        "a{color:var(--link)}\n"
        "h1{font-size:1.3rem}table{border-collapse:collapse;width:100%}\n"
        "td,th{text-align:left;padding:.35rem .6rem;border-bottom:1px solid var(--rule);vertical-align:top}\n"
        "code{font-family:ui-monospace,monospace;background:var(--code);padding:.1rem .3rem;border-radius:3px}\n"
        "p{opacity:.8}\n</style>\n</head>\n<body>\n"
        "<h1>Kelvane API</h1>\n"
        "<p>Everything this telephone can be told to do, from this machine only. Answers are JSON.</p>\n";
    out += authorised
               ? "<p>You are authorised: everything below is available.</p>\n"
               : "<p>Without the authorization token you may read, and you may control calls. Endpoints that "
                 "change what is stored are not listed here; send the token in the <code>Authorization</code> "
                 "header to see them.</p>\n";
    out += "<table>\n<tr><th>Method</th><th>Endpoint</th><th>What it does</th></tr>\n";

    // Owners in the order each first appears; within one, the routes in the order given.
    std::vector<std::string_view> owners;
    // The views point into the routes span, which outlives both loops. Owners met as a, b, a give
    // every row of a first, in the given order, then those of b; the nested scan costs owners
    // times routes comparisons.
    for (const ApiRoute& route : routes)
        if (std::find(owners.begin(), owners.end(), route.owner) == owners.end()) owners.push_back(route.owner);
    for (const std::string_view owner : owners)
        for (const ApiRoute& route : routes)
            if (route.owner == owner) appendRow(out, route);

    out +=
        "</table>\n"
        "<p>Identifiers are the ones the phone gives out: a call's id from <code>/calls</code>, an account's "
        "from <code>/accounts</code>.</p>\n"
        "</body>\n</html>\n";
    return out;
}

}  // namespace kelvane::core
