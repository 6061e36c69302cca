/*
 * Encrypts and decrypts the proxy password with AES-256-GCM through OpenSSL, using a per-user key
 * file. Protect and Reveal resolve the key file path and load the key with LoadKey; Protect also
 * creates the key through LoadOrCreateKey. They hand the key to ProtectWith or RevealWith and wipe
 * it afterwards. One mutex guards both the override path and key creation, so creation is
 * serialised within the process. Encrypted values travel as the prefix plus Base64 of nonce,
 * cipher text and tag.
 */
#include "ProxyPasswordVault.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// This text is bound as additional data into every tag, so a value encrypted under the same key
// with other additional data fails to open here.
constexpr std::string_view kAad = "Quorin proxy.ini proxypassword";

std::mutex g_mutex;
// Empty means the default path that KeyFilePath builds from the environment.
std::string g_keyFileOverride;

using Key = std::vector<unsigned char>;

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// OPENSSL_cleanse is used so that the zeroing of key bytes is not optimised away.
void Wipe(Key& key)
{
    OPENSSL_cleanse(key.data(), key.size());
}

std::string ParentOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // A path without a slash has the current folder as its parent, and "/x" gives an empty parent.
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Retries after signals and after partial reads. End of file before size bytes counts as failure.
bool ReadAll(int fd, unsigned char* out, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The key of an existing key file that passes the checks.
std::optional<Key> LoadKey(const std::string& path)
{
    // O_NOFOLLOW makes a symbolic link at the key path fail to open instead of being followed.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    Key key(kKeySize);
    // The key is used only when the file is a regular file owned by the effective user, has no
    // group or other permission bits, and holds exactly 32 bytes. A 33-byte file or one with mode
    // 0640 is refused.
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                    (st.st_mode & 077) == 0 && st.st_size == static_cast<off_t>(kKeySize) &&
                    ReadAll(fd, key.data(), key.size());
    ::close(fd);
    if (!ok) {
        Wipe(key);
        return std::nullopt;
    }
    return key;
}

bool MakeFolder(const std::string& folder)
{
    struct stat st {};
    // An existing path that is not a folder fails.
    if (::stat(folder.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    const std::string parent = ParentOf(folder);
    // Parents are made first, recursively, stopping at the root or the current folder. New folders
    // get mode 0700, existing ones keep theirs, and a folder another process made in between
    // (EEXIST) counts as success.
    if (parent != folder && parent != "." && !parent.empty() && !MakeFolder(parent))
        return false;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The key of the key file, made with a new random key when there is none.
std::optional<Key> LoadOrCreateKey(const std::string& path)
{
    if (auto key = LoadKey(path))
        return key;
    if (!MakeFolder(ParentOf(path)))
        return std::nullopt;
    Key key(kKeySize);
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1)
        return std::nullopt;
    // O_EXCL also makes this call fail, rather than overwrite, when another process creates the
    // file at the same moment.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Wipe(key);
        return std::nullopt;   // a file that failed the checks stays as it is
    }
    // fchmod sets exactly 0600 whatever the umask made of the creation mode. fsync puts the key on
    // disk before any value encrypted with it can be stored.
    const bool ok = ::fchmod(fd, 0600) == 0 && WriteAll(fd, key.data(), key.size()) && ::fsync(fd) == 0;
    ::close(fd);
    // A partly written file would fail the size check on every later load, so it is removed.
    if (!ok) {
        ::unlink(path.c_str());
        Wipe(key);
        return std::nullopt;
    }
    return key;
}

std::string Base64Encode(const std::vector<unsigned char>& data)
{
    // Four characters per started group of three bytes, plus one for the terminating zero that
    // EVP_EncodeBlock writes; the resize drops it. Example: 38 bytes give 52 characters.
    std::string out(4 * ((data.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(), static_cast<int>(data.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text)
{
    if (text.empty() || text.size() % 4 != 0)
        return std::nullopt;
    // Three bytes per four characters before the padding correction. Text whose length is not a
    // multiple of four was refused above.
    std::vector<unsigned char> out(3 * (text.size() / 4));
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0)
        return std::nullopt;
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts the padding as zero bytes.
    if (text.back() == '=')
        --size;
    // Example: "QQ==" decodes to a count of 3, and the two '=' bring it down to 1 byte.
    if (text.size() >= 2 && text[text.size() - 2] == '=')
        --size;
    out.resize(size);
    return out;
}

} // namespace

std::string CProxyPasswordVault::KeyFilePath()
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // The override is copied under the mutex because SetKeyFilePath may change it from another
        // thread.
        if (!g_keyFileOverride.empty())
            return g_keyFileOverride;
    }
    std::string folder;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME counts only when it is absolute; otherwise HOME "/home/u" gives
    // "/home/u/.config" plus the fixed tail. Without HOME the folder becomes "/.config".
    if (xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home != nullptr ? home : "") + "/.config";
    }
    return folder + "/Quorin/proxy.key";
}

void CProxyPasswordVault::SetKeyFilePath(const std::string& localPath)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_keyFileOverride = localPath;
}

bool CProxyPasswordVault::IsProtectedForm(std::string_view stored)
{
    // substr clips at the end, so a value shorter than the prefix compares unequal instead of
    // throwing.
    return stored.substr(0, kPrefix.size()) == kPrefix;
}

std::optional<std::string> CProxyPasswordVault::Protect(std::string_view password)
{
    const std::string path = KeyFilePath();
    std::optional<Key> key;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        key = LoadOrCreateKey(path);
    }
    if (!key)
        return std::nullopt;
    std::optional<std::string> out = ProtectWith(password, *key);
    // The key copy is wiped whether encryption succeeded or not.
    Wipe(*key);
    return out;
}

std::optional<std::string> CProxyPasswordVault::ProtectWith(std::string_view password,
                                                            std::span<const unsigned char> key)
{
    if (key.size() != kKeySize)
        return std::nullopt;
    // GCM adds no padding, so the cipher text is as long as the password. A 10-byte password gives
    // 12 + 10 + 16 = 38 bytes, 52 Base64 characters, and 57 with the prefix.
    std::vector<unsigned char> out(kNonceSize + password.size() + kTagSize);
    unsigned char* nonce = out.data();
    unsigned char* cipher = out.data() + kNonceSize;
    unsigned char* tag = cipher + password.size();
    bool ok = RAND_bytes(nonce, static_cast<int>(kNonceSize)) == 1;

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    // The nonce length is set before the key and nonce are given. The additional data goes in as
    // an update with no output buffer.
    ok = ok && ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
         EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
         EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                           static_cast<int>(kAad.size())) == 1;
    // An empty password skips the update. The tag still covers the additional data, so the result
    // is nonce and tag only.
    if (ok && !password.empty())
        ok = EVP_EncryptUpdate(ctx.get(), cipher, &len, reinterpret_cast<const unsigned char*>(password.data()),
                               static_cast<int>(password.size())) == 1;
    // Final writes no bytes in GCM; it completes the tag, which is then copied into its place at
    // the end of the buffer.
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), cipher + password.size(), &len) == 1 &&
         EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1;
    if (!ok)
        return std::nullopt;
    return std::string(kPrefix) + Base64Encode(out);
}

std::string CProxyPasswordVault::Reveal(std::string_view stored)
{
    if (!IsProtectedForm(stored))
        return std::string(stored);
    // Reveal only loads the key and never creates one, so without a usable key file a protected
    // value gives an empty text.
    std::optional<Key> key = LoadKey(KeyFilePath());
    if (!key)
        return std::string();
    std::string plain = RevealWith(stored, *key);
    Wipe(*key);
    return plain;
}

std::string CProxyPasswordVault::RevealWith(std::string_view stored, std::span<const unsigned char> key)
{
    if (!IsProtectedForm(stored))
        return std::string(stored);
    // A Base64 failure, a payload too short to hold nonce and tag, or a key of the wrong size each
    // give an empty text.
    const auto data = Base64Decode(stored.substr(kPrefix.size()));
    if (!data || data->size() < kNonceSize + kTagSize || key.size() != kKeySize)
        return std::string();

    const std::size_t cipherSize = data->size() - kNonceSize - kTagSize;
    const unsigned char* nonce = data->data();
    const unsigned char* cipher = nonce + kNonceSize;
    std::vector<unsigned char> tag(cipher + cipherSize, cipher + cipherSize + kTagSize);
    std::string plain(cipherSize, '\0');

    CipherCtx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key.data(), nonce) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(kAad.data()),
                                static_cast<int>(kAad.size())) == 1;
    if (ok && cipherSize > 0)
        ok = EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, cipher,
                               static_cast<int>(cipherSize)) == 1;
    // The expected tag must be set before Final. Final fails when the tag does not match the data,
    // key, nonce or additional data.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1;
    // GCM writes nothing here; the buffer only gives the call somewhere to point.
    unsigned char finalBlock[16];
    ok = ok && EVP_DecryptFinal_ex(ctx.get(), finalBlock, &len) == 1;
    // The decrypted bytes already written are cleansed, so no unauthenticated text is returned.
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        return std::string();
    }
    return plain;
}
