/*
 * Chooses the text for a failed transfer: a non-empty failure message wins, otherwise the status
 * code fills a translated sentence.
 */
#include "features/common/data/DownloadErrorText.h"

#include "utils/Localization.h"

QString downloadErrorText(const ServerFailure& failure) {
    if (!failure.message.isEmpty())
        return failure.message;
    return trKey("toast.download_failed", {QString::number(failure.statusCode)});
}
