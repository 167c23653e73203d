#pragma once

#include <QString>

// Usernames are e-mail addresses or phone numbers.

// True when the whole text is an e-mail address (case-sensitive pattern, no trimming).
bool matchesEmailPattern(const QString& text);

// "email" for an e-mail address, "phone" for a text with seven digits in a row anywhere,
// "" otherwise.
QString getUsernameType(const QString& text);

bool isEmail(const QString& text);
