#pragma once

#include <string>

// A chapter of an e-book: its title (a table of contents entry) and how many pages it has.
struct Chapter {
    std::string name;
    int pages = 0;
};
