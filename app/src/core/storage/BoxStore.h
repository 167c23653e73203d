#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "core/storage/Box.h"
#include "core/storage/BoxStoreError.h"
#include "core/storage/TypeAdapter.h"

class QThread;

// The boxes of one store folder: one SQLite file per box ("<name>.box.sqlite"). Record types
// are registered with their adapters before any box is opened; a box stays open for the life
// of the store.
class BoxStore {
public:
    // Creates the folder (with parents) when missing; throws BoxStoreError when it cannot.
    explicit BoxStore(const QString& folder);
    ~BoxStore();
    BoxStore(const BoxStore&) = delete;
    BoxStore& operator=(const BoxStore&) = delete;

    // Registers `adapter` for its record type. With a box name, openRegisteredBoxes() opens
    // that box for the type. Throws BoxStoreError after a box was opened, or when the type
    // or its type id is registered already.
    template <typename Adapter>
    void registerAdapter(Adapter adapter, const QString& boxName = {});

    // Opens the boxes named at registration, in the given order; names that no registered
    // type claims are left alone.
    void openRegisteredBoxes(const QStringList& order);

    // Opens (or gives the already open) box of records of type T; throws BoxStoreError when
    // the file cannot be opened, BoxDamagedError when it is not a usable box file, and
    // BoxDecryptionError when an encrypted box does not authenticate under the key. Stored
    // records that do not decode are skipped (BoxBase::skippedRecords).
    template <typename T>
    Box<T>& openBox(const QString& name, std::optional<BoxEncryption> encryption = std::nullopt);
    UntypedBox& openUntypedBox(const QString& name,
                               std::optional<BoxEncryption> encryption = std::nullopt);
    // A box of mixed values held in memory only: nothing of it reaches the folder (a file of
    // the same name there is left as it is), and its values end with the store.
    UntypedBox& openUntypedMemoryBox(const QString& name);

    // An open box; throws BoxStoreError when it is not open or holds another type.
    template <typename T>
    Box<T>& box(const QString& name) const;
    bool isOpen(const QString& name) const { return boxes_.contains(name); }

    // Hands every open box to `thread`; called on the thread that opened them.
    void moveBoxesToThread(QThread* thread);

    const QString& folder() const { return folder_; }
    QString pathOf(const QString& boxName) const;

private:
    struct OpenBox {
        std::type_index type;
        std::unique_ptr<BoxBase> box;
    };

    void checkCanRegister(std::type_index type, int typeId) const;
    // Opens the file of a box that is not open yet; throws for invalid names.
    std::unique_ptr<BoxFile> openFile(const QString& name) const;
    UntypedBox& adoptUntyped(const QString& name, std::unique_ptr<BoxFile> file,
                             std::optional<BoxEncryption> encryption);
    BoxBase& adopt(const QString& name, std::type_index type, std::unique_ptr<BoxBase> box);

    template <typename T>
    std::shared_ptr<const TypeAdapter<T>> adapterFor() const;

    QString folder_;
    std::map<std::type_index, std::shared_ptr<const void>> adapters_;
    std::map<int, std::type_index> typeIds_;
    std::map<QString, std::function<void()>> registeredBoxes_;
    std::map<QString, OpenBox> boxes_;
};

template <typename Adapter>
void BoxStore::registerAdapter(Adapter adapter, const QString& boxName) {
    using T = typename Adapter::Record;
    std::shared_ptr<const TypeAdapter<T>> shared = std::make_shared<Adapter>(std::move(adapter));
    checkCanRegister(std::type_index(typeid(T)), shared->typeId());
    adapters_.emplace(std::type_index(typeid(T)), shared);
    typeIds_.emplace(shared->typeId(), std::type_index(typeid(T)));
    if (!boxName.isEmpty())
        registeredBoxes_[boxName] = [this, boxName] { openBox<T>(boxName); };
}

template <typename T>
std::shared_ptr<const TypeAdapter<T>> BoxStore::adapterFor() const {
    const auto it = adapters_.find(std::type_index(typeid(T)));
    if (it == adapters_.end())
        throw BoxStoreError(QStringLiteral("record type %1 is not registered")
                                .arg(QString::fromLatin1(typeid(T).name())));
    return std::static_pointer_cast<const TypeAdapter<T>>(it->second);
}

template <typename T>
Box<T>& BoxStore::openBox(const QString& name, std::optional<BoxEncryption> encryption) {
    if (isOpen(name))
        return box<T>(name);
    const std::shared_ptr<const TypeAdapter<T>> adapter = adapterFor<T>();
    auto encode = [adapter](const T& record) { return adapter->write(record).encode(); };
    auto decode = [adapter, name](const QByteArray& stored, const BoxKey& key) {
        return adapter->read(BoxFields::decode(stored, name, key));
    };
    auto box = std::make_unique<Box<T>>(name, openFile(name), adapter->typeId(),
                                        std::move(encryption), encode, decode);
    box->load();
    return static_cast<Box<T>&>(adopt(name, std::type_index(typeid(T)), std::move(box)));
}

template <typename T>
Box<T>& BoxStore::box(const QString& name) const {
    const auto it = boxes_.find(name);
    if (it == boxes_.end())
        throw BoxStoreError(QStringLiteral("box \"%1\" is not open").arg(name));
    if (it->second.type != std::type_index(typeid(T)))
        throw BoxStoreError(QStringLiteral("box \"%1\" holds records of another type").arg(name));
    return static_cast<Box<T>&>(*it->second.box);
}
