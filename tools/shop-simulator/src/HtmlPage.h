#pragma once

#include <string>

// The web site's pages are small HTML documents in Uzbek: a title shown as the heading and a
// body of ready markup. Text from a request goes through escapeHtml before it joins the markup.
std::string escapeHtml(const std::string& text);
std::string htmlPage(const std::string& title, const std::string& bodyHtml);
