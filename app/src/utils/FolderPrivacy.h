#pragma once

#include <QString>

// Makes a folder tree the program keeps (its data folder) private to the user: other users
// and the group lose every permission on the folder, its sub-folders and its files (0755
// becomes 0700, 0644 becomes 0600). Symbolic links inside are neither followed nor changed:
// what they point to is not the program's. A folder that is private already is not walked,
// as no one else can reach what it holds: the usual start costs one look at the folder.
// Nothing happens on Windows, where the per-user folders are private already.
class FolderPrivacy {
public:
    struct Result {
        int checked = 0;  // entries looked at, the folder itself included
        int changed = 0;  // entries whose permissions were narrowed
        int failed = 0;   // entries that could not be read or changed
    };

    // Walks the tree below `folder` (a missing folder is no failure).
    static Result restrict(const QString& folder);
};
