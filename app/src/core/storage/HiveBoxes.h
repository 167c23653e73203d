#pragma once

#include "core/storage/HiveService.h"

class BookModel;
class AuthorModel;
class AudioModel;
class AudioItemModel;

// Process-wide access to the record boxes opened by HiveService::init(). The accessors are
// templates only so that this header does not need the record types; callers use the
// defaults: HiveBoxes::authorBox().
class HiveBoxes {
public:
    template <typename T = AuthorModel>
    static Box<T>& authorBox() {
        return HiveService::store().box<T>(HiveService::kAuthors);
    }
    template <typename T = AudioModel>
    static Box<T>& audioBox() {
        return HiveService::store().box<T>(HiveService::kAudios);
    }
    template <typename T = AudioItemModel>
    static Box<T>& audioItemsBox() {
        return HiveService::store().box<T>(HiveService::kAudioItems);
    }
    // The handle that BookLocalDataSource takes when it is created.
    template <typename T = BookModel>
    static Box<T>& bookBox() {
        return HiveService::store().box<T>(HiveService::kBooks);
    }
};
