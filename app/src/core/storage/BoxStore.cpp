/*
 * Opens boxes by name and owns them until the store ends. Each opening follows the same path: the
 * name is checked, a BoxFile is opened, a box is built around it with functions that encode and
 * decode its values, load() reads the records, and adopt() enters the box in boxes_ with its
 * record type. That type is what later lookups are checked against before the cast.
 */
#include "core/storage/BoxStore.h"

#include <QDir>
#include <QRegularExpression>
#include <QThread>

namespace {

// Box names become file names; only plain names are accepted.
bool isValidBoxName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^[a-z0-9_]{1,64}$"));
    return pattern.match(name).hasMatch();
}

}  // namespace

BoxStore::BoxStore(const QString& folder) : folder_(QDir::cleanPath(folder)) {
    if (!QDir().mkpath(folder_))
        throw BoxStoreError(QStringLiteral("cannot create the store folder %1").arg(folder_));
}

BoxStore::~BoxStore() = default;

QString BoxStore::pathOf(const QString& boxName) const {
    return QDir(folder_).filePath(boxName + QStringLiteral(".box.sqlite"));
}

// registerAdapter() calls this before it changes its maps, so a refused registration leaves them
// as they were.
void BoxStore::checkCanRegister(std::type_index type, int typeId) const {
    if (!boxes_.empty())
        throw BoxStoreError(
            QStringLiteral("record types must be registered before any box is opened"));
    if (typeId < 0)
        throw BoxStoreError(QStringLiteral("type id %1 is negative").arg(typeId));
    if (adapters_.contains(type))
        throw BoxStoreError(QStringLiteral("record type %1 is registered already")
                                .arg(QString::fromLatin1(type.name())));
    if (typeIds_.contains(typeId))
        throw BoxStoreError(QStringLiteral("type id %1 is taken already").arg(typeId));
}

void BoxStore::moveBoxesToThread(QThread* thread) {
    for (auto& [name, open] : boxes_)
        open.box->moveToThread(thread);
}

void BoxStore::openRegisteredBoxes(const QStringList& order) {
    for (const QString& name : order) {
        const auto it = registeredBoxes_.find(name);
        // The stored function calls openBox(), which returns a box that is open already, so a name
        // listed twice does no harm.
        if (it != registeredBoxes_.end())
            it->second();
    }
}

// For a box that is open already, `encryption` is ignored; if that box holds a registered record
// type, box() throws.
UntypedBox& BoxStore::openUntypedBox(const QString& name, std::optional<BoxEncryption> encryption) {
    if (isOpen(name))
        return box<QCborValue>(name);
    return adoptUntyped(name, openFile(name), std::move(encryption));
}

UntypedBox& BoxStore::openUntypedMemoryBox(const QString& name) {
    if (isOpen(name))
        throw BoxStoreError(QStringLiteral("box \"%1\" is open already").arg(name));
    // openFile() makes this check for boxes on disk, but a memory box does not pass through it.
    if (!isValidBoxName(name))
        throw BoxStoreError(
            QStringLiteral("\"%1\" is not a valid box name (a-z, 0-9 and _ only)").arg(name));
    // SQLite's private in-memory database: the same code paths, no file.
    return adoptUntyped(name, std::make_unique<BoxFile>(QStringLiteral(":memory:"), name),
                        std::nullopt);
}

UntypedBox& BoxStore::adoptUntyped(const QString& name, std::unique_ptr<BoxFile> file,
                                   std::optional<BoxEncryption> encryption) {
    // The decoder holds its own copy of `name`, as it is kept beyond this call. load() comes
    // before adopt(), so a box that fails to load is not listed as open and the same name can be
    // tried again.
    auto box = std::make_unique<UntypedBox>(name, std::move(file), BoxBase::kUntyped,
                                            std::move(encryption), &BoxBase::encodeValue,
                                            [name](const QByteArray& stored, const BoxKey& key) {
                                                return BoxBase::decodeValue(stored, name, key);
                                            });
    box->load();
    return static_cast<UntypedBox&>(
        adopt(name, std::type_index(typeid(QCborValue)), std::move(box)));
}

std::unique_ptr<BoxFile> BoxStore::openFile(const QString& name) const {
    if (!isValidBoxName(name))
        throw BoxStoreError(
            QStringLiteral("\"%1\" is not a valid box name (a-z, 0-9 and _ only)").arg(name));
    return std::make_unique<BoxFile>(pathOf(name), name);
}

// The name must not be open yet: emplace() keeps an existing entry, and the new box would be
// destroyed while its reference is returned.
BoxBase& BoxStore::adopt(const QString& name, std::type_index type, std::unique_ptr<BoxBase> box) {
    BoxBase& opened = *box;
    boxes_.emplace(name, OpenBox{type, std::move(box)});
    return opened;
}
