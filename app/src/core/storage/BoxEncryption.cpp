/*
 * Derives two sub-keys from one box key, then uses one to seal and open values with AES-256-GCM
 * and the other to hash record keys and produce the key check. A sealed value carries its own
 * nonce and tag, so opening it needs just the sub-key and the same associated data. Failures to
 * seal or hash throw, while a value that does not open gives an empty result for the caller to
 * judge.
 */
#include "core/storage/BoxEncryption.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

#include "core/storage/BoxStoreError.h"

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The buffer starts uninitialized because a SHA-256 digest fills exactly its 32 bytes; on failure
// it is never returned.
QByteArray hmacSha256(const QByteArray& key, const QByteArray& data) {
    QByteArray out(32, Qt::Uninitialized);
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.constData(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.constData()),
              static_cast<size_t>(data.size()), reinterpret_cast<unsigned char*>(out.data()),
              &length))
        throw BoxStoreError(QStringLiteral("HMAC-SHA256 failed"));
    return out;
}

// The smart pointer frees the context on every way out, including when a later step throws.
CipherContext newContext() {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context)
        throw BoxStoreError(QStringLiteral("cannot create a cipher context"));
    return context;
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// Copies of a BoxEncryption share their key bytes; the last owner wipes them.
void wipe(QByteArray& secret) {
    if (secret.isEmpty())
        return;
    // While another copy shares the bytes, data() would detach and the cleanse would hit a fresh
    // duplicate, so a shared owner just lets go of its reference.
    if (secret.isDetached())
        OPENSSL_cleanse(secret.data(), static_cast<size_t>(secret.size()));
    secret.clear();
}

}  // namespace

BoxEncryption::BoxEncryption(const QByteArray& key) {
    if (key.size() != kKeySize)
        throw BoxStoreError(QStringLiteral("a box key must have %1 bytes, this one has %2")
                                .arg(kKeySize)
                                .arg(key.size()));
    // The labels keep the two sub-keys different. They are part of the stored format: with another
    // label, existing values would not open and existing row ids would not be found.
    encryptionKey_ = hmacSha256(key, QByteArrayLiteral("box value encryption"));
    idKey_ = hmacSha256(key, QByteArrayLiteral("box record id"));
}

BoxEncryption::~BoxEncryption() {
    wipe(encryptionKey_);
    wipe(idKey_);
}

QByteArray BoxEncryption::generateKey() {
    QByteArray key(kKeySize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeySize) != 1)
        throw BoxStoreError(QStringLiteral("the secure random generator failed"));
    return key;
}

// Carries no randomness, so the same record key gives the same id every time and its row can be
// found and replaced.
QByteArray BoxEncryption::rowId(const QByteArray& encodedKey) const {
    return hmacSha256(idKey_, encodedKey);
}

// A hash of a fixed text depends on the key alone, so it can be stored and compared without
// storing the key.
QByteArray BoxEncryption::keyCheck() const {
    return hmacSha256(idKey_, QByteArrayLiteral("key check"));
}

QByteArray BoxEncryption::seal(const QByteArray& plaintext,
                               const QByteArray& associatedData) const {
    // Laid out as 12 bytes of nonce, the ciphertext, which is as long as the plaintext, and 16
    // bytes of tag: 100 bytes of plaintext become 128.
    QByteArray sealed(kNonceSize + plaintext.size() + kTagSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // The nonce is drawn anew for each call and written straight to the front. GCM breaks down if
    // a nonce repeats under one key, so it must not be fixed or derived from the content.
    if (RAND_bytes(out, kNonceSize) != 1)
        throw BoxStoreError(QStringLiteral("the secure random generator failed"));

    CipherContext context = newContext();
    int length = 0;
    int total = 0;
    // The order is fixed by GCM: key and nonce, associated data (a null output marks it as such),
    // plaintext, final step, tag. The first failure stops the chain. The ciphertext length is
    // saved in total because the final step overwrites length, and the tag's position needs both.
    const bool ok = EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr,
                                       bytes(encryptionKey_), out) == 1 &&
                    EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(associatedData),
                                      static_cast<int>(associatedData.size())) == 1 &&
                    EVP_EncryptUpdate(context.get(), out + kNonceSize, &length, bytes(plaintext),
                                      static_cast<int>(plaintext.size())) == 1 &&
                    (total = length,
                     EVP_EncryptFinal_ex(context.get(), out + kNonceSize + total, &length)) == 1 &&
                    EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagSize,
                                        out + kNonceSize + total + length) == 1;
    if (!ok)
        throw BoxStoreError(QStringLiteral("AES-256-GCM encryption failed"));
    return sealed;
}

std::optional<QByteArray> BoxEncryption::open(const QByteArray& sealed,
                                              const QByteArray& associatedData) const {
    // Anything under 28 bytes cannot hold a nonce and a tag; exactly 28 is a sealed empty value.
    if (sealed.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const auto* in = bytes(sealed);
    const int cipherSize = static_cast<int>(sealed.size()) - kNonceSize - kTagSize;
    QByteArray plaintext(cipherSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(plaintext.data());
    // A copy, because OpenSSL takes the tag through a non-const pointer.
    QByteArray tag = sealed.right(kTagSize);

    CipherContext context = newContext();
    int length = 0;
    // The tag must be set before the final step, which is where it is compared. Until that
    // succeeds the bytes in plaintext are unverified, so they are dropped on failure.
    const bool ok =
        EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, bytes(encryptionKey_), in) ==
            1 &&
        EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(associatedData),
                          static_cast<int>(associatedData.size())) == 1 &&
        EVP_DecryptUpdate(context.get(), out, &length, in + kNonceSize, cipherSize) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), out + length, &length) == 1;
    if (!ok)
        return std::nullopt;
    return plaintext;
}
