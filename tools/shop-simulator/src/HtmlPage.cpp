/*
 * Builds a complete page around ready markup, escaping the title but inserting the body unchanged,
 * so callers must escape any plain text in it.
 */
#include "HtmlPage.h"

// Works in one pass, so the ampersands it adds are not escaped again. Both quote kinds are
// replaced, which suits attribute values in either.
std::string escapeHtml(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

std::string htmlPage(const std::string& title, const std::string& bodyHtml) {
    return "<!DOCTYPE html><html lang=\"uz\"><head><meta charset=\"utf-8\"><title>" +
           escapeHtml(title) + "</title></head><body><h1>" + escapeHtml(title) + "</h1>" +
           bodyHtml + "</body></html>";
}
