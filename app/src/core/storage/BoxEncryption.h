#pragma once

#include <QByteArray>
#include <optional>

// AES-256-GCM for the values of an encrypted box, and a keyed hash that stands in for the
// record keys on disk so that key names ("token") are not readable either. Two sub-keys are
// derived from the box key, one for each use.
class BoxEncryption {
public:
    static constexpr int kKeySize = 32;
    static constexpr int kNonceSize = 12;
    static constexpr int kTagSize = 16;

    // Throws BoxStoreError unless `key` has kKeySize bytes.
    explicit BoxEncryption(const QByteArray& key);
    BoxEncryption(const BoxEncryption&) = default;
    BoxEncryption& operator=(const BoxEncryption&) = default;
    ~BoxEncryption();

    // kKeySize bytes from the system's cryptographically secure generator.
    static QByteArray generateKey();

    // The on-disk id of a record key: HMAC-SHA256 under the id sub-key.
    QByteArray rowId(const QByteArray& encodedKey) const;
    // A value stored beside the records that tells whether a box was written with this key.
    QByteArray keyCheck() const;

    // nonce + ciphertext + tag; `associatedData` is authenticated, not stored.
    QByteArray seal(const QByteArray& plaintext, const QByteArray& associatedData) const;
    // The plaintext, or nothing when the sealed value does not authenticate.
    std::optional<QByteArray> open(const QByteArray& sealed,
                                   const QByteArray& associatedData) const;

private:
    QByteArray encryptionKey_;
    QByteArray idKey_;
};
