/*
 * Decides whether one version text is newer than another by cutting both into integers and
 * comparing them from the left, where the first difference decides.
 */
#include "features/updater/domain/UpdaterEntity.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace {

// The pieces of a version text as integers; nothing when a piece is not a plain number.
std::optional<std::vector<qulonglong>> pieces(const QString& version) {
    const QString bare = version.section(QLatin1Char('+'), 0, 0);
    std::vector<qulonglong> numbers;
    for (const QString& piece : bare.split(QLatin1Char('.'))) {
        if (piece.isEmpty())
            return std::nullopt;
        // The digits are checked first because toULongLong alone tolerates surrounding whitespace;
        // what is left for `ok` to catch is a number too large for 64 bits.
        for (const QChar c : piece) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        bool ok = false;
        numbers.push_back(piece.toULongLong(&ok));
        if (!ok)
            return std::nullopt;
    }
    return numbers;
}

}  // namespace

bool UpdaterEntity::hasUpdate(const QString& currentVersion) const {
    return checkVersion(currentVersion, win.varaqonebook);
}

bool UpdaterEntity::checkVersion(const QString& current, const QString& latest) {
    if (current == latest)
        return false;
    const auto currentPieces = pieces(current);
    const auto latestPieces = pieces(latest);
    if (!currentPieces || !latestPieces)
        return false;
    for (std::size_t i = 0; i < currentPieces->size(); ++i) {
        if (i >= latestPieces->size())
            return false;
        // For 2.0.9 against 2.0.10 the first two pieces are equal, then 9 < 10 gives true, where
        // comparing the texts would not.
        if ((*currentPieces)[i] < (*latestPieces)[i])
            return true;
        if ((*latestPieces)[i] < (*currentPieces)[i])
            return false;
    }
    return false;
}
